#include "ui/fonts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QSaveFile>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace varnel::ui {

namespace {

constexpr const char* kFallbackFamily = "IPAGothic";

QString& GridFamilyCache() {
  static QString path;
  return path;
}

// A glyph drawn black on white in a square twice the size of the font.
QImage Glyph(const QFont& font, QChar c) {
  const int side = 2 * font.pixelSize();
  QImage image(side, side, QImage::Format_Grayscale8);
  image.fill(255);
  QPainter painter(&image);
  painter.setFont(font);
  painter.setPen(Qt::black);
  painter.drawText(QPoint(side / 4, side * 3 / 4), QString(c));
  painter.end();
  return image;
}

int Darkness(const QImage& image, int x, int y) { return 255 - image.constScanLine(y)[x]; }

// The ink of the middle third of the glyph's outline (pixels at least half dark).
int CentreInk(const QImage& image) {
  QRect outline;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (Darkness(image, x, y) >= 128) outline |= QRect(x, y, 1, 1);
    }
  }
  if (outline.isEmpty()) return 0;
  const QRect centre(outline.left() + outline.width() / 3, outline.top() + outline.height() / 3,
                     std::max(1, (outline.width() + 2) / 3), std::max(1, (outline.height() + 2) / 3));
  int ink = 0;
  for (int y = centre.top(); y <= centre.bottom(); ++y) {
    for (int x = centre.left(); x <= centre.right(); ++x) ink += Darkness(image, x, y);
  }
  return ink;
}

// How far two glyphs differ: 0 the same, 1 nothing in common.
double Difference(const QImage& a, const QImage& b) {
  double differ = 0;
  double ink = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      const int da = Darkness(a, x, y);
      const int db = Darkness(b, x, y);
      differ += std::abs(da - db);
      ink += std::max(da, db);
    }
  }
  return ink > 0 ? differ / ink : 0;
}

// Chinese and Korean forms of a family carry the Japanese writing system too.
bool OtherRegionForm(const QString& family) {
  for (const char* suffix : {" HK", " KR", " SC", " TC", " CN", " TW"}) {
    if (family.endsWith(QLatin1String(suffix))) return true;
  }
  return false;
}

}  // namespace

FaceCheck CheckFace(const QString& family, int pixel_size) {
  QFont font(family);
  font.setPixelSize(pixel_size);
  // A family that is not installed would be measured in a stand-in.
  if (QFontInfo(font).family().compare(family, Qt::CaseInsensitive) != 0) return {};
  const QFontMetricsF metrics(font);
  const double half = metrics.horizontalAdvance(QChar('0'));
  FaceCheck check;
  check.fixed_pitch = half > 0;
  for (QChar c : QStringLiteral("O1liW_:")) check.fixed_pitch &= std::abs(metrics.horizontalAdvance(c) - half) < 0.1;
  for (QChar c : QStringLiteral("あ表")) check.fixed_pitch &= std::abs(metrics.horizontalAdvance(c) - 2 * half) < 0.25;
  // Half a pixel of ink more at the zero's centre: a slash or a dot.
  check.distinct_digits = CentreInk(Glyph(font, '0')) - CentreInk(Glyph(font, 'O')) >= 128 &&
                          Difference(Glyph(font, 'l'), Glyph(font, '1')) >= 0.3;
  return check;
}

QString ChooseGridFamily(const QStringList& families) {
  QString first_fixed;
  bool fallback_fixed = false;
  for (const QString& family : families) {
    if (OtherRegionForm(family)) continue;
    const FaceCheck check = CheckFace(family);
    if (!check.fixed_pitch) continue;
    if (check.distinct_digits) return family;
    if (first_fixed.isEmpty()) first_fixed = family;
    if (family == QLatin1String(kFallbackFamily)) fallback_fixed = true;
  }
  if (fallback_fixed) return QLatin1String(kFallbackFamily);
  return first_fixed.isEmpty() ? QLatin1String(kFallbackFamily) : first_fixed;
}

QString CachedGridFamily(const QStringList& families, const QString& cache,
                         const std::function<QString(const QStringList&)>& choose) {
  if (QFile in(cache); in.open(QIODevice::ReadOnly)) {
    // Families have no line breaks: a line each, the choice first.
    const QStringList lines = QString::fromUtf8(in.readAll()).split(u'\n');
    if (lines.size() == families.size() + 1 && lines.mid(1) == families && !lines[0].isEmpty() &&
        (families.contains(lines[0]) || lines[0] == QLatin1String(kFallbackFamily))) {
      return lines[0];
    }
  }
  const QString family = choose(families);
  QDir().mkpath(QFileInfo(cache).absolutePath());
  QSaveFile out(cache);
  if (out.open(QIODevice::WriteOnly)) {
    out.write((QStringList{family} + families).join(u'\n').toUtf8());
    out.commit();  // a cache that cannot be written only costs the next start
  }
  return family;
}

void SetGridFamilyCache(const QString& path) { GridFamilyCache() = path; }

QString GridFamily() {
  static const QString family = [] {
    QStringList families = QFontDatabase::families(QFontDatabase::Japanese);
    families.sort(Qt::CaseInsensitive);
    if (GridFamilyCache().isEmpty()) return ChooseGridFamily(families);
    return CachedGridFamily(families, GridFamilyCache(), ChooseGridFamily);
  }();
  return family;
}

QFont GridFont(int pixel_size, bool bold) {
  QFont font;
  font.setFamilies({GridFamily(), QStringLiteral("Monospace")});
  font.setStyleHint(QFont::TypeWriter);
  font.setPixelSize(pixel_size);
  font.setBold(bold);
  return font;
}

}  // namespace varnel::ui
