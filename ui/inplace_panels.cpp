#include "ui/inplace_panels.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QKeyEvent>
#include <QVBoxLayout>

#include "core/data/names.h"
#include "ui/qt_text.h"
#include "ui/list_popup.h"

namespace varnel::ui {

namespace {

// A combo box that tells when its pop-up list closes. The list closes
// before the item clicked or taken with Enter becomes the choice (activated
// follows the closing), so what closed it is looked at once both are done.
class PanelList : public QComboBox {
 public:
  using QComboBox::QComboBox;
  std::function<void()> on_close;
  void hidePopup() override {
    QComboBox::hidePopup();
    if (on_close) QMetaObject::invokeMethod(this, on_close, Qt::QueuedConnection);
  }
};

struct PanelDef {
  const char* panel;
  const char* list;
  int width;
  std::string items;  // "|"-separated, as the list is filled
};

const PanelDef kPanels[] = {
    {"InpTablePanel", "SelTableComboBox", 180, {}},
    {"InpTypePanel", "SelTypeComboBox", 120, ListText(kStepKindNames)},
    {"InpPatternPanel", "SelPatternComboBox", 180, {}},
    {"InpDistPanel", "SelDistComboBox", 120, ListText(kTargetNames)},
};

}  // namespace

InplacePanels::InplacePanels(QWidget* owner) : QObject(owner) {
  for (int i = 0; i < 4; ++i) {
    auto* frame = new QFrame(owner);
    frame->setObjectName(kPanels[i].panel);
    frame->setFrameShape(QFrame::NoFrame);
    auto* combo = new PanelList(frame);
    combo->setObjectName(kPanels[i].list);
    LimitListRows(combo, 10);
    if (!kPanels[i].items.empty()) combo->addItems(Q(kPanels[i].items).split('|'));
    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(combo);
    frame->resize(kPanels[i].width, combo->sizeHint().height());
    frame->hide();
    combo->installEventFilter(this);
    // A choice is an item clicked, or taken with Enter; Esc and a click
    // elsewhere close the list without one.
    connect(combo, &QComboBox::activated, this, [this](int index) { chosen_ = index; });
    combo->on_close = [this, i] { ListClosed(i); };
    panels_[i] = frame;
    lists_[i] = combo;
  }
}

void InplacePanels::Show(InplacePanel p, QTableView* grid) {
  QFrame* frame = panel(p);
  const QModelIndex cell = grid->currentIndex();
  col_ = cell.column();
  row_ = cell.row() + 1;  // grid rows count the heading row
  grid_ = grid;
  frame->setParent(grid->viewport());
  const QRect rect = grid->visualRect(cell);
  frame->move(rect.topLeft());
  // A panel holding a single list is as wide as the cell.
  frame->resize(rect.width(), frame->height());
  cancelled_ = false;
  chosen_ = -1;
  frame->show();
  frame->raise();
  list(p)->setFocus();
  list(p)->showPopup();
}

void InplacePanels::HideAll() {
  col_ = -1;
  row_ = -1;
  for (QFrame* frame : panels_) {
    if (!frame->isVisible()) continue;
    // The grid takes the focus first: a panel hidden with the focus would
    // pass it on as Tab does, moving the grid's cursor one cell on.
    if (grid_ && grid_->isVisible()) grid_->setFocus();
    frame->hide();
  }
}

// Closing a list hides the panels first, then reports the choice, if one was made.
void InplacePanels::ListClosed(int which) {
  if (!panels_[which]->isVisible()) return;
  const int index = chosen_;
  cancelled_ = index < 0;
  HideAll();
  if (index >= 0) emit Chosen(static_cast<InplacePanel>(which), lists_[which]->itemText(index));
}

bool InplacePanels::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
    cancelled_ = true;
    HideAll();
    return true;
  }
  if (event->type() == QEvent::FocusOut) {
    for (QComboBox* combo : lists_) {
      if (watched == combo && !combo->view()->isVisible()) HideAll();
    }
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace varnel::ui
