/*
 * Builds the about box once, with a raised panel holding the icon, the product name and four
 * labels, and the OK button centred below it. Prepare fills the version and notice labels and must
 * run before each showing, because the firmware version can change between showings.
 */
#include "ui/dialogs/about_box.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/session/page_rules.h"
#include "core/session/window_state.h"
#include "ui/qt_text.h"

namespace varnel::ui {

AboutBox::AboutBox(QWidget* parent) : QDialog(parent) {
  setObjectName("AboutBox");
  setWindowTitle(Q("バージョン情報"));
  // The size is fixed, so the labels must fit in 338 by 206 pixels.
  setFixedSize(338, 206);
  auto* panel = new QFrame(this);
  panel->setFrameShape(QFrame::Panel);
  panel->setFrameShadow(QFrame::Raised);
  auto* icon = new QLabel(panel);
  // Uses the application's window icon, scaled to 32 by 32 pixels.
  icon->setPixmap(QApplication::windowIcon().pixmap(32, 32));
  icon->setFixedSize(32, 32);
  // Each label is a centred child of the panel; the object name lets tests find it.
  auto make_label = [panel](const char* name) {
    auto* label = new QLabel(panel);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignCenter);
    return label;
  };
  product_name_ = make_label("ProductName");
  product_name_->setText(Q(kAppTitle));
  QFont big = product_name_->font();
  big.setPixelSize(19);
  product_name_->setFont(big);
  version_ = make_label("Version");
  unit_version_ = make_label("UnitVersion");
  notice_ = make_label("Notice");
  license_ = make_label("License");
  auto* panel_layout = new QVBoxLayout(panel);
  auto* head = new QHBoxLayout;
  head->addWidget(icon);
  // A stretch factor of 1 gives the name the width left over beside the icon.
  head->addWidget(product_name_, 1);
  panel_layout->addLayout(head);
  for (QLabel* label : {version_, unit_version_, notice_, license_}) panel_layout->addWidget(label);
  auto* ok = new QPushButton(Q("OK"), this);
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(8, 8, 8, 8);
  layout->addWidget(panel, 1);
  auto* buttons = new QHBoxLayout;
  // The stretches on both sides keep OK centred.
  buttons->addStretch(1);
  buttons->addWidget(ok);
  buttons->addStretch(1);
  layout->addLayout(buttons);
}

void AboutBox::Prepare(int firmware_version, const QString& notice) {
  const QString name = Q(kAppTitle);
  product_name_->setText(name);
  // A name of 8 characters or fewer is set to 18 points, replacing the 19-pixel size set in the
  // constructor.
  if (name.size() <= 8) {
    QFont f = product_name_->font();
    f.setPointSize(18);
    product_name_->setFont(f);
  }
  version_->setText(Q(ProgramVersionLabel()));
  // A version of 0 means the firmware has not been read yet.
  unit_version_->setText(Q(FirmwareVersionLabel(firmware_version)));
  notice_->setText(notice);
}

}  // namespace varnel::ui
