// One word per thing: every text the window shows (menus, buttons, labels,
// lists, headings, cells, tool tips, the dialogs and tool windows) and what
// the views show for the demo programme is checked against the glossary
// (tests/support/glossary.h).

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTimer>

#include "core/tools/year_calendar.h"
#include "tests/support/glossary.h"
#include "tests/ui/window_fixture.h"
#include "ui/qt_text.h"
#include "ui/dialogs/options_dialog.h"
#include "ui/tools/view_tools.h"

namespace varnel::ui::testing {
namespace {

class TextWalk {
 public:
  // Texts are taken without their access key marks ("&O").
  void Add(const QString& where, QString text) {
    if (text.isEmpty()) return;
    text.remove(QRegularExpression("&(?=[^&])"));
    for (const std::string& fault : varnel::test::GlossaryFaults(text.toStdString())) {
      faults_.push_back(where.toStdString() + ": " + fault);
    }
    ++texts_;
  }

  void AddModel(const QString& where, const QAbstractItemModel* model) {
    if (!model) return;
    for (int c = 0; c < model->columnCount(); ++c) Add(where, model->headerData(c, Qt::Horizontal).toString());
    for (int r = 0; r < model->rowCount(); ++r) {
      for (int c = 0; c < model->columnCount(); ++c) {
        const QModelIndex i = model->index(r, c);
        Add(where, i.data(Qt::DisplayRole).toString());
        Add(where, i.data(Qt::ToolTipRole).toString());
      }
    }
  }

  void AddObject(QObject* o) {
    const QString where = o->objectName().isEmpty() ? QString(o->metaObject()->className()) : o->objectName();
    if (auto* w = qobject_cast<QWidget*>(o)) {
      Add(where, w->windowTitle());
      Add(where, w->toolTip());
      Add(where, w->statusTip());
    }
    if (auto* a = qobject_cast<QAction*>(o)) {
      Add(where, a->text());
      Add(where, a->toolTip());
      Add(where, a->statusTip());
    }
    if (auto* b = qobject_cast<QAbstractButton*>(o)) Add(where, b->text());
    if (auto* l = qobject_cast<QLabel*>(o)) Add(where, l->text());
    if (auto* g = qobject_cast<QGroupBox*>(o)) Add(where, g->title());
    if (auto* m = qobject_cast<QMenu*>(o)) Add(where, m->title());
    if (auto* e = qobject_cast<QLineEdit*>(o)) Add(where, e->placeholderText());
    if (auto* c = qobject_cast<QComboBox*>(o)) {
      for (int i = 0; i < c->count(); ++i) Add(where, c->itemText(i));
    }
    if (auto* t = qobject_cast<QTabWidget*>(o)) {
      for (int i = 0; i < t->count(); ++i) Add(where, t->tabText(i));
    }
    if (auto* v = qobject_cast<QAbstractItemView*>(o)) AddModel(where, v->model());
  }

  void AddTree(QObject* root) {
    AddObject(root);
    for (QObject* o : root->findChildren<QObject*>()) AddObject(o);
  }

  const std::vector<std::string>& faults() const { return faults_; }
  int texts() const { return texts_; }

 private:
  std::vector<std::string> faults_;
  int texts_ = 0;
};

TEST(Glossary, FindsTheWrongWordsOnly) {
  using varnel::test::GlossaryFaults;
  EXPECT_EQ(GlossaryFaults("エントリ 3: 一度も実行されません").size(), 1u);
  EXPECT_EQ(GlossaryFaults("Ok").size(), 1u);
  EXPECT_EQ(GlossaryFaults("none\n3: USB").size(), 1u);
  EXPECT_TRUE(GlossaryFaults("項目 3: 一度も実行されません").empty());
  EXPECT_TRUE(GlossaryFaults("OK").empty());
  EXPECT_TRUE(GlossaryFaults("none of the ports").empty());  // English prose of the command line
}

TEST_F(WindowTest, EveryTextOfTheWindowAndItsViewsUsesTheGlossaryWords) {
  clock.Set(EncodeDate(2025, 11, 3) + EncodeTime(9, 0, 0));
  MainWindow& w = Start();
  dialogs.answers = {VARNEL_SOURCE_DIR "/sim/demo/demo.dat"};
  w.action("OpenAction")->trigger();
  ASSERT_TRUE(prompter.Errors().empty());

  TextWalk walk;
  // The options dialog fills its port list as it shows.
  QTimer::singleShot(0, w.options_dialog(), [&] {
    walk.AddTree(w.options_dialog());
    w.options_dialog()->reject();
  });
  w.action("OptionItem")->trigger();

  // The views, each opened from its command and read while it is shown.
  for (const char* name : {"RunSheetAction", "YearCheckAction", "YearCalendarAction"}) {
    QTimer::singleShot(0, &w, [&] {
      QWidget* shown = QApplication::activeModalWidget();
      ASSERT_NE(shown, nullptr);
      walk.AddTree(shown);
      static_cast<QDialog*>(shown)->reject();
    });
    w.action(name)->trigger();
  }
  w.action("ViewSunListAction")->trigger();
  // The year calendar's tool tips.
  const YearCalendar calendar = BuildYearCalendar(w.data(), 2025);
  for (const CalendarDay& day : calendar.days) walk.Add("calendar tip", Q(CalendarDayTip(day, w.data())));

  // The pages the first screen does not show are made when first asked for.
  w.table_page();
  w.pattern_page();
  w.setup_page();
  w.log_page();
  walk.AddTree(&w);
  EXPECT_GT(walk.texts(), 500);  // the walk reached the pages, menus and dialogs
  EXPECT_TRUE(walk.faults().empty()) << ::testing::PrintToString(walk.faults());
}

}  // namespace
}  // namespace varnel::ui::testing
