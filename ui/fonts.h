#pragma once
// The grids' Japanese face: a fixed-pitch font whose full-width characters are
// exactly twice as wide as its half-width ones, so columns of mixed text line
// up, and in which 0 differs from O and 1 from l, so a contact parameter
// "OX__" never reads "0X__".
//
// The family is chosen once per run among the installed Japanese fonts that
// meet both rules; where none draws its digits apart, IPA Gothic (which
// scripts/setup installs), else the first fixed-pitch Japanese font.
// Measuring the faces costs the start a face load each (tens of ms with the
// Noto CJK fonts), so the program keeps the choice in a cache file with the
// list of families it was made from, and chooses again when the list changes.

#include <QFont>
#include <QString>
#include <QStringList>
#include <functional>

namespace varnel::ui {

QFont GridFont(int pixel_size = 15, bool bold = false);

// The family GridFont uses.
QString GridFamily();

// Where GridFamily keeps its choice; set before the first GridFont. Without
// it (the tests) every run chooses anew.
void SetGridFamilyCache(const QString& path);

// The rules, for the choice and its tests.
struct FaceCheck {
  bool fixed_pitch = false;      // half-width letters and digits one width, full-width twice that
  bool distinct_digits = false;  // 0 has ink at its centre where O has none, and l and 1 differ
};
FaceCheck CheckFace(const QString& family, int pixel_size = 15);
// The family chosen from these candidates (in order of preference).
QString ChooseGridFamily(const QStringList& families);
// `choose(families)`, kept in the file `cache` with the list it was made
// from: the same list again takes the kept family, and a missing, unreadable
// or foreign file, or another list, calls `choose` and writes the file anew.
// The file is the family's line followed by one line per family of the list.
QString CachedGridFamily(const QStringList& families, const QString& cache,
                         const std::function<QString(const QStringList&)>& choose);

}  // namespace varnel::ui
