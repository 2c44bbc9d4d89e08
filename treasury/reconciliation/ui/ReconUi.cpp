/*
 * Builds the controls that the reconciliation lists and dialogs share, and reads, clones and
 * recalculates the rows behind those lists. A list is read through ReadRows, which numbers the
 * rows in the server's order; when that reports a row out of place, RecalcRows works the
 * calculated columns out again, with TCalcPass telling the row calculation which columns count in
 * the current pass. Work that must leave the list's cursor alone runs on a second cursor from
 * CloneInOrder, whose record numbers match the list's. THeldGrids keeps the grids still during
 * longer walks.
 */
#include "treasury/reconciliation/ui/ReconUi_p.h"

#include "treasury/reconciliation/ui/ReconMatching.h"

#include "controls/OrvaFormatter.h"
#include "controls/ZfdDBGrid.h"
#include "core/ui/DynamicCDS.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "ui/framework/DialogBuild.h"
#include "ui/framework/MasterCDSFrame.h"
#include "ui/framework/WaitForm.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QStringList>
#include <algorithm>

namespace reconui {

TLabel* DialogLabel(TComponent* owner, TWinControl* parent, const char* name, const char* caption, int top, int width) {
  auto* l = PlaceControl<TLabel>(owner, parent, name, width - 190, top + 3, 180, 20);
  l->SetCaption(QString::fromUtf8(caption));
  return l;
}

TComboBox* DialogCombo(TComponent* owner, TWinControl* parent, const char* name, int left, int top, int width) {
  auto* c = PlaceControl<TComboBox>(owner, parent, name, left, top, width, 24);
  c->SetStyle(csDropDownList);
  return c;
}

// The number is held in the item's object pointer itself, so the pointer is cast back and not
// followed. A stored -1 would look the same as no choice.
int ChosenKey(const TComboBox* combo) {
  const int i = combo->ItemIndex();
  return i < 0 ? -1 : int(reinterpret_cast<intptr_t>(combo->Items()->Objects(i)));
}

void PlaceSubFrame(TBaseCDSFrame* frame, TWinControl* parent) {
  frame->SetAutoCreate(false);
  frame->AfterConstruction();
  frame->SetParent(parent);
  frame->SetAlign(alClient);
  frame->SetVisible(true);
}

TToolButton* AddButton(TComponent* owner, TToolBar* bar, const char* name, const char* hint,
                       std::function<void()> click) {
  if (!bar)
    return nullptr;
  auto* b = Create<TToolButton>(owner);
  b->SetName(QString::fromLatin1(name));
  b->SetHint(u(hint));
  b->SetParent(bar);
  b->OnClick = [click = std::move(click)](TObject*) { click(); };
  return b;
}

// A given parent wins over the menu, so the menu may be null then; without a parent it must exist.
// An empty click leaves OnClick unset, which lets AddOrderItems put its own handler on the radio
// items.
TMenuItem* AddItem(TComponent* owner, TPopupMenu* menu, TMenuItem* parent, const char* name, const QString& caption,
                   const char* shortCut, std::function<void()> click) {
  auto* mi = Create<TMenuItem>(owner);
  mi->SetName(QString::fromLatin1(name));
  mi->SetCaption(caption);
  if (shortCut)
    mi->SetShortCut(TextToShortCut(QString::fromLatin1(shortCut)));
  if (click)
    mi->OnClick = [click = std::move(click)](TObject*) { click(); };
  (parent ? parent : menu->Items())->Add(mi);
  return mi;
}

TOrderItems AddOrderItems(TComponent* owner, TPopupMenu* menu, std::function<void()> apply) {
  TOrderItems o;
  o.Order = AddItem(owner, menu, nullptr, "mi_Order", u("مرتب سازي رخدادها"), nullptr, {});
  o.Original = AddItem(owner, nullptr, o.Order, "mi_OriginalOrder", u("به ترتيب اوليه"), nullptr, {});
  o.NumAmount = AddItem(owner, nullptr, o.Order, "mi_NumAmountOrder", QString(), nullptr, {});
  o.Amount = AddItem(owner, nullptr, o.Order, "mi_AmountOrder", u("به ترتيب مبلغ مطلق"), nullptr, {});
  for (TMenuItem* mi : {o.Original, o.NumAmount, o.Amount}) {
    mi->SetRadioItem(true);
    mi->SetGroupIndex(2);
    // The item is checked before apply runs, because apply takes no argument and can learn the
    // chosen order only from the items' state. Each of the three handlers holds its own copy of
    // apply.
    mi->OnClick = [mi, apply](TObject*) {
      mi->SetChecked(true);
      apply();
    };
  }
  o.Original->SetChecked(true);
  return o;
}

std::vector<int> MarkedRecNos(TZfdDBGrid* grid, TClientDataSet* rows) {
  std::vector<int> recs;
  if (!grid || !rows->Active())
    return recs;
  // The bookmarks are followed on a clone, so the list keeps its row and does not scroll. A
  // bookmark that is no longer valid is skipped, so the result can be shorter than the grid's
  // selection.
  TClientDataSet clone;
  CloneInOrder(clone, rows);
  for (int i = 0; i < grid->SelectedRows()->Count(); ++i) {
    const TBookmark& b = grid->SelectedRows()->Items(i);
    if (!rows->BookmarkValid(b))
      continue;
    clone.GotoBookmark(b);
    recs.push_back(clone.RecNo());
  }
  return recs;
}

bool ReadRows(TMasterCDSFrame& list, const char* keyField, TReconLoadOrder& loadOrder) {
  // The client order goes before the rows are read again.
  if (list.DynCDS->Active())
    list.DynCDS->SetIndexFieldNames(QString());
  // The numbering has to be open before the rows arrive, since the list's calculation asks for a
  // row's number while reading. Both ways out close it: false with the error passed on, true after
  // a full read.
  loadOrder.StartReading();
  try {
    if (list.DynCDS->Active())
      list.RefreshData(false);
    else
      list.OpenData();
  } catch (...) {
    loadOrder.EndReading(false);
    throw;
  }
  loadOrder.EndReading(true);
  TClientDataSet clone;
  // Cloned with reset, so the walk follows the rows as read and not a client order.
  clone.CloneCursor(list.DynCDS.get(), true);
  TField* key = clone.FieldByName(QString::fromLatin1(keyField));
  bool placed = true;
  int i = 0;
  // Place stands before "&& placed" so that it still runs after an earlier row failed. The other
  // way round, the rows after the first misplaced one would get no number.
  for (clone.First(); !clone.Eof(); clone.Next())
    placed = loadOrder.Place(key->AsInteger(), ++i) && placed;
  return placed;
}

TDateTime LatestDate(TClientDataSet* rows, const char* field) {
  if (!rows->Active() || rows->IsEmpty())
    return 0;
  TClientDataSet clone;
  CloneInOrder(clone, rows);
  // A form without the column has no date to offer.
  TField* f = clone.FindField(QString::fromLatin1(field));
  TDateTime last = 0;
  for (clone.First(); f && !clone.Eof(); clone.Next())
    last = std::max(last, f->AsDateTime());
  return last;
}

void PaintClearedRows(TZfdDBGrid* grid, std::function<bool()> currentCleared) {
  if (!grid)
    return;
  // With default drawing off the grid paints nothing in the cells itself, so the handler has to
  // call DefaultDrawColumnCell for uncleared rows too; it only changes the brush first for cleared
  // ones.
  grid->SetDefaultDrawing(false);
  grid->OnDrawColumnCell = [grid, cleared = std::move(currentCleared)](TObject*, const QRect& rect, int col,
                                                                       TColumn* column, TGridDrawState state) {
    if (cleared()) {
      const QColor brush = grid->Canvas()->brush().color();
      const bool money = column && column->Field() && column->Field()->DataType() == TFieldType::ftCurrency;
      constexpr TColor skyBlue = TColor(0xF0CAA6);  // RGB 166, 202, 240
      if (!grid->IsHighlightBrush(brush) || (money && brush == ColorToQColor(skyBlue)))
        grid->Canvas()->setBrush(ColorToQColor(TColor(kMoneyGreen)));
    }
    grid->DefaultDrawColumnCell(rect, col, column, state);
  };
}

// Shift must be down and Ctrl and Alt up: Shift+Ctrl+Enter is left to others. One of the three
// keys is consumed even when its item or button is null, so it does not travel on to the grid.
bool ClearingKey(quint16& key, int shift, TMenuItem* check, TMenuItem* uncheck, TToolButton* locate) {
  if ((shift & ((1u << ssShift) | (1u << ssCtrl) | (1u << ssAlt))) != (1u << ssShift))
    return false;
  // The keys come as the platform's virtual-key codes.
  const quint16 pressed = key;
  const bool enter = pressed == QtKeyToVK(Qt::Key_Return);
  if (!enter && pressed != QtKeyToVK(Qt::Key_Delete) && pressed != QtKeyToVK(Qt::Key_F3))
    return false;
  key = 0;
  if (enter && check)
    check->Click();
  else if (pressed == QtKeyToVK(Qt::Key_Delete) && uncheck)
    uncheck->Click();
  else if (pressed == QtKeyToVK(Qt::Key_F3) && locate)
    locate->Click();
  return true;
}

QString MoneyText(Currency value, int decimals) {
  QString text;
  FormatFeeValue(decimals, dsNeutral, text, value);
  text.remove(QChar(0x1F));
  return text;
}

QString SelectionTail(const QStringList& parts) {
  return parts.isEmpty() ? QString() : QStringLiteral("  (") + parts.join(QStringLiteral(" - ")) + QLatin1Char(')');
}

// The state is read once, so the object must be made inside the calculation pass it is asked about
// and not kept for a later one.
TCalcPass::TCalcPass(const TDataSet* ds) : state_(ds->State()) {}

bool TCalcPass::Keeps(const TField* f) const {
  if (!f)
    return false;
  switch (state_) {
    case TDataSetState::dsInternalCalc: return f->FieldKind == TFieldKind::fkInternalCalc;
    case TDataSetState::dsCalcFields: return f->FieldKind != TFieldKind::fkInternalCalc;
    default: return true;
  }
}

// Editing and posting a row is what makes the dataset run its calculation again. The client order
// is taken off first because a post that changes an order column would move the row, and Next
// would then skip rows or meet them twice. An open edit is settled before anything is switched.
void RecalcRows(TClientDataSet* rows) {
  if (!rows->Active() || rows->IsEmpty())
    return;
  rows->CheckBrowseMode();
  const int rec = rows->RecNo();
  const QString index = rows->IndexFieldNames();
  const bool log = rows->LogChanges();
  THeldGrids held({rows});
  rows->SetIndexFieldNames(QString());
  rows->SetLogChanges(false);
  // Undone in this order: a row left in edit is cancelled, the log and the order come back, and
  // the record number last, since it was counted in that order. The wait form is freed before this
  // runs and the grids resume after it, so the user does not see the rows move.
  struct Restore {
    TClientDataSet* ds;
    QString index;
    bool log;
    int rec;
    ~Restore() {
      if (ds->State() != TDataSetState::dsBrowse)
        ds->Cancel();
      ds->SetLogChanges(log);
      ds->SetIndexFieldNames(index);
      if (rec >= 1 && rec <= ds->RecordCount())
        ds->SetRecNo(rec);
    }
  } restore{rows, index, log, rec};
  // The wait form tells the count; every tenth row the bar may move, at
  // most every 16 ms (a progress bar paints itself at once whenever its
  // value moves), and the window takes its events then.
  const int total = rows->RecordCount();
  QElapsedTimer eventsTaken;
  TWaitForm* wait = ShowProgressForm(nullptr);
  struct FreeWait {
    TWaitForm* w;
    ~FreeWait() { w->Free(); }
  } freeWait{wait};
  if (wait->lbl_Mes1)
    wait->lbl_Mes1->SetCaption(FormatV(u("سيستم در حال پردازش نهايي دادهها است (تعداد: %d)"), total));
  int i = 0;
  for (rows->First(); !rows->Eof(); rows->Next()) {
    rows->Edit();
    rows->Post();
    // Rows 2, 12, 22 and so on qualify; row 2 passes at once because the timer has not been
    // started yet.
    if (++i % 10 == 2 && (!eventsTaken.isValid() || eventsTaken.elapsed() >= 16)) {
      wait->SetProgress(total, i);
      QCoreApplication::processEvents();
      eventsTaken.start();
    }
  }
}

// The fields must exist before CloneCursor opens the clone. Columns worked out only for display
// and nested datasets are left out, so callers can look up just stored and internally calculated
// columns. Passing false keeps the order and filter of the source, which makes the record numbers
// agree.
void CloneInOrder(TClientDataSet& clone, TClientDataSet* rows) {
  // The clone's own fields: the stored and the internally calculated ones
  // (the order is built on those); a clone with default fields would know
  // only the stored ones.
  for (int i = 0; i < rows->Fields().Count(); ++i) {
    TField* f = rows->Fields()[i];
    if ((f->FieldKind != TFieldKind::fkData && f->FieldKind != TFieldKind::fkInternalCalc) ||
        f->DataType() == TFieldType::ftDataSet)
      continue;
    TFieldDef def;
    def.Name = f->FieldName;
    def.DataType = f->DataType();
    def.Size = f->Size;
    def.Precision = f->Precision;
    clone.CreateField(def)->FieldKind = f->FieldKind;
  }
  clone.CloneCursor(rows, false);
}

THeldGrids::THeldGrids(std::vector<TDataSet*> dataSets) : dataSets_(std::move(dataSets)) { Hold(); }

THeldGrids::~THeldGrids() { Resume(); }

// Disabling controls is counted by the dataset, so held_ keeps the calls paired: a second Hold
// adds nothing, and the destructor after a Resume does not release a hold that somebody else
// placed. The datasets are not owned and must outlive this object.
void THeldGrids::Hold() {
  if (held_)
    return;
  for (TDataSet* ds : dataSets_)
    ds->DisableControls();
  held_ = true;
}

void THeldGrids::Resume() {
  if (!held_)
    return;
  for (TDataSet* ds : dataSets_)
    ds->EnableControls();
  held_ = false;
}

}  // namespace reconui
