/*
 * Runs two modal choosers, one for payroll persons and one for departments, and hands the choice
 * back as comma lists or as one number and key. Execute copies its settings into the dialog,
 * FillLists reads persons and units from the database, BuildOUTree hangs up the units that hold
 * persons, and GetSelection collects the chosen lines once OK is accepted. The list box, the tree
 * and the searches share the two owning lists: TFix::Index ties a person to his line, and a tree
 * node's Data points to its TOU. The settings must therefore be in place before FillLists, and the
 * tree must be rebuilt after the units are reloaded.
 */
#include "payroll/worksheets/ui/WFixSelDlg.h"

#include "client/TextFilters.h"
#include "client/VQParams.h"
#include "client/ui/MessageDlg.h"
#include "controls/ZfdBaseEdit.h"
#include "core/ui/FreeQuery.h"
#include "core/ui/OrvaCDS.h"
#include "payroll/definitions/ui/WDeptOUParamsFrame.h"
#include "payroll/screens/ui/WKeyList.h"
#include "payroll/screens/ui/WageVQParams.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/Strings.h"
#include "ui/framework/DialogBuild.h"
#include "ui/framework/VivURParams.h"

#include <QFontMetrics>

#include <algorithm>

VIVUR_DEFINE_CLASS(TWFixSelDlg, TForm, nullptr, [](TClassBuilder<TWFixSelDlg>&) {})
VIVUR_DEFINE_CLASS(TWDeptSelDlg, TForm, nullptr, [](TClassBuilder<TWDeptSelDlg>&) {})

namespace {

QString wfsText(const char* s) { return QString::fromUtf8(s); }

// Windows virtual key codes, as the OnKeyDown handlers receive them.
constexpr quint16 kWfsVkReturn = 13, kWfsVkDown = 40, kWfsVkF3 = 114;

// The department list as the statement may hold it: "AA" resolved to the
// departments the user may see (empty: every one), "-1" none; a text that
// is no list of integers counts as "AA".
QString wfsDeptList(const QString& given, int facility) {
  // An empty list passes through and later means no department condition at all, while "-1" stays
  // a real list. Neither needs the user's departments looked up.
  if (given.isEmpty() || given == QLatin1String("-1"))
    return given;
  if (given != QLatin1String("AA") && IsWKeyList(given))
    return WCheckedKeyList(given);
  bool all = false;
  const QString list = TWageVQParams::GetDeptNumList(facility, all);
  // Tested before the flag: a user without departments must get "-1", because an empty text would
  // lift the condition in BuildFixSQL and list everyone.
  if (list.isEmpty())
    return QStringLiteral("-1");
  return all ? QString() : list;
}

// The user's wildcard pattern of a typed text: blanks become "*", and "*"
// stands at both ends.
QString wfsPattern(const QString& typed) {
  // Typed "ab cd" becomes "*ab*cd*", so the parts may stand anywhere in the name but must keep
  // their order. A typed "*" or "?" is not escaped and works as a wildcard too.
  QString p = ArabicizeKafYeh(typed);
  p.replace(QLatin1Char(' '), QLatin1Char('*'));
  return QLatin1Char('*') + p + QLatin1Char('*');
}

// The pattern has already passed through ArabicizeKafYeh in wfsPattern, so the text must as well.
// Otherwise the same name written with the other letter forms would not match.
bool wfsMatches(const QString& text, const QString& pattern) {
  return MatchWildcard(ArabicizeKafYeh(text), pattern, QLatin1Char('?'), QLatin1Char('*'));
}

// The tree's nodes in the order they are shown, the root first.
void wfsNodesInOrder(TTreeNode* node, std::vector<TTreeNode*>& out) {
  if (!node)
    return;
  out.push_back(node);
  for (int i = 0; i < node->Count(); ++i)
    wfsNodesInOrder(node->Item(i), out);
}

TLabel* wfsNotFound(TWFixSelDlg* d, const char* name, int left, int top) {
  auto* l = PlaceCaptioned<TLabel>(d, d, name, "یافت نشد", left, top, 44);
  l->SetVisible(false);
  return l;
}

}  // namespace

// ---- the lists ----

void TFixList::Clear() {
  // Destroys the persons, so pointers taken earlier from Item, Add or AtLine are dead from here
  // on.
  items_.clear();
  lb_->Items()->Clear();
}

TFix* TFixList::Add(std::unique_ptr<TFix> fix) {
  items_.push_back(std::move(fix));
  return items_.back().get();
}

// Reorders the items but not the list box, and each Index still holds its old line. Show must
// follow to bring the two together again.
void TFixList::SortByNum() {
  std::stable_sort(items_.begin(), items_.end(), [](const auto& a, const auto& b) { return a->Num < b->Num; });
}

// Ignores case. The sort is stable, so persons of equal name keep the order they had, which is
// number order just after a load.
void TFixList::SortByName() {
  std::stable_sort(items_.begin(), items_.end(), [](const auto& a, const auto& b) {
    return QString::compare(a->Name, b->Name, Qt::CaseInsensitive) < 0;
  });
}

// Rebuilds the list box from the items that pass and gives each of those its new line. With three
// items of which the second fails, Index becomes 0, -1 and 1. The body stands in this source file,
// so Show can be instantiated only here.
template <class Pred>
void TFixList::Show(Pred&& shown) {
  // Decided first: the predicate may read the lines shown before.
  std::vector<bool> keep;
  for (const auto& f : items_)
    keep.push_back(shown(*f));
  QStringList lines;
  for (size_t i = 0; i < items_.size(); ++i) {
    TFix* f = items_[i].get();
    f->Index = -1;
    if (!keep[i])
      continue;
    // Taken before the line is appended, so the count so far is exactly the line this person will
    // have.
    f->Index = int(lines.size());
    lines << QStringLiteral("(%1) %2").arg(f->Num).arg(f->Name);
  }
  lb_->Items()->SetStrings(lines);
}

TFix* TFixList::AtLine(int line) const {
  // Needed because hidden persons carry Index -1: without this test, a list box with no current
  // line would answer the first hidden person.
  if (line < 0)
    return nullptr;
  for (const auto& f : items_)
    if (f->Index == line)
      return f.get();
  return nullptr;
}

// A linear search that answers null for an unknown key, which callers have to expect: a person or
// a unit may name a unit that was not read.
TOU* TOUList::Find(int key) const {
  for (const auto& u : items_)
    if (u->Key == key)
      return u.get();
  return nullptr;
}

TOU* TOUList::Add(std::unique_ptr<TOU> ou) {
  items_.push_back(std::move(ou));
  return items_.back().get();
}

// ---- the person chooser ----

TWFixSelDlg::TWFixSelDlg(TComponent* owner) : TForm(owner) {}
TWFixSelDlg::~TWFixSelDlg() = default;

void TWFixSelDlg::AfterConstruction() {
  TForm::AfterConstruction();
  SetName(QStringLiteral("WFixSelDlg"));
  constexpr int w = 640, h = 470;
  SetDialogFrame(this, w, h);
  SetCaption(wfsText(SWFixSelCaption));
  // The persons on the right, the units on the left, as the page is read.
  lbl_PN = PlaceCaptioned<TLabel>(this, this, "lbl_PN", "شماره پرسنلی", 540, 12, 90);
  edt_PN = PlaceControl<TEdit>(this, this, "edt_PN", 376, 10, 160, 24);
  btn_NextPN = PlaceCaptioned<TButton>(this, this, "btn_NextPN", "پرش به یافته بعدی (F3)", 376, 38, 160);
  lbl_PNNotFound = wfsNotFound(this, "lbl_PNNotFound", 330, 40);
  lbl_Surname = PlaceCaptioned<TLabel>(this, this, "lbl_Surname", "نام خانوادگی، نام", 540, 66, 90);
  edt_Surname = PlaceControl<TEdit>(this, this, "edt_Surname", 376, 64, 160, 24);
  btn_NextSurname = PlaceCaptioned<TButton>(this, this, "btn_NextSurname", "پرش به یافته بعدی (Enter)", 376, 92, 160);
  lbl_SurnameNotFound = wfsNotFound(this, "lbl_SurnameNotFound", 330, 94);
  lb_Fix = PlaceControl<TListBox>(this, this, "lb_Fix", 330, 120, 300, 250);
  rg_Order = PlaceControl<TRadioGroup>(this, this, "rg_Order", 330, 376, 300, 44);
  rg_Order->SetCaption(wfsText(" ترتیب "));
  rg_Order->SetColumns(2);
  rg_Order->Items()->Add(wfsText("شماره پرسنلی"));
  rg_Order->Items()->Add(wfsText("نام خانوادگی، نام"));
  rg_Order->SetItemIndex(0);
  lbl_OUName = PlaceCaptioned<TLabel>(this, this, "lbl_OUName", "نام واحد", 240, 12, 80);
  edt_OUName = PlaceControl<TEdit>(this, this, "edt_OUName", 76, 10, 160, 24);
  btn_NextOUName = PlaceCaptioned<TButton>(this, this, "btn_NextOUName", "پرش به یافته بعدی (Enter)", 76, 38, 160);
  lbl_OUNameNotFound = wfsNotFound(this, "lbl_OUNameNotFound", 12, 40);
  lbl_OUCode = PlaceCaptioned<TLabel>(this, this, "lbl_OUCode", "کد واحد", 240, 66, 80);
  edt_OUCode = PlaceControl<TEdit>(this, this, "edt_OUCode", 76, 64, 160, 24);
  lbl_OUCodeNotFound = wfsNotFound(this, "lbl_OUCodeNotFound", 12, 66);
  trv_OU = PlaceControl<TTreeView>(this, this, "trv_OU", 10, 120, 310, 300);
  trv_OU->SetReadOnly(true);
  btn_Depts = PlaceCaptioned<TButton>(this, this, "btn_Depts", "بخشها", 10, h - 38, 96);
  btn_Depts->SetHeight(28);
  AddOkCancel(this, w, h, btn_OK, btn_Cancel);
  // Both lists keep the control's pointer, so they can be made only once lb_Fix and trv_OU exist.
  fixes_ = std::make_unique<TFixList>(lb_Fix);
  ous_ = std::make_unique<TOUList>(trv_OU);

  // The handlers are attached last because they use fixes_ and ous_. Setting the initial order
  // above therefore cannot reach rg_OrderClick too early.
  edt_PN->OnChange = [this](TObject* s) { edt_PNChange(s); };
  btn_NextPN->OnClick = [this](TObject* s) { btn_NextPNClick(s); };
  edt_Surname->OnChange = [this](TObject* s) { edt_SurnameChange(s); };
  btn_NextSurname->OnClick = [this](TObject* s) { btn_NextSurnameClick(s); };
  edt_OUName->OnChange = [this](TObject* s) { edt_OUNameChange(s); };
  btn_NextOUName->OnClick = [this](TObject* s) { btn_NextOUNameClick(s); };
  edt_OUCode->OnChange = [this](TObject* s) { edt_OUCodeChange(s); };
  trv_OU->OnChange = [this](TObject* s, TTreeNode* n) { trv_OUChange(s, n); };
  rg_Order->OnClick = [this](TObject* s) { rg_OrderClick(s); };
  btn_Depts->OnClick = [this](TObject* s) { btn_DeptsClick(s); };
  lb_Fix->OnClick = [this](TObject* s) { lb_FixClick(s); };
  lb_Fix->OnDblClick = [this](TObject* s) { lb_FixDblClick(s); };
  OnCloseQuery = [this](TObject* s, bool& canClose) { FormCloseQuery(s, canClose); };
  wireKeys();
}

void TWFixSelDlg::wireKeys() {
  // Shared by the number and surname boxes, so F3 continues the number search from either of them.
  // Setting key to 0 marks the key as used up.
  auto toList = [this](TObject*, quint16& key, TShiftState) {
    if (key == kWfsVkDown) {
      lb_Fix->SetFocus();
      key = 0;
    } else if (key == kWfsVkF3) {
      searchNum(true);
      key = 0;
    }
  };
  edt_PN->OnKeyDown = toList;
  // Enter jumps to the next matching name. Other keys fall through to the shared handler, which is
  // captured by value because the local variable ends with wireKeys.
  edt_Surname->OnKeyDown = [this, toList](TObject* s, quint16& key, TShiftState shift) {
    if (key == kWfsVkReturn) {
      searchName(true);
      key = 0;
      return;
    }
    toList(s, key, shift);
  };
  auto toTree = [this](TObject*, quint16& key, TShiftState) {
    if (key == kWfsVkDown) {
      trv_OU->SetFocus();
      key = 0;
    }
  };
  edt_OUCode->OnKeyDown = toTree;
  edt_OUName->OnKeyDown = [this, toTree](TObject* s, quint16& key, TShiftState shift) {
    if (key == kWfsVkReturn) {
      searchOUName(true);
      key = 0;
      return;
    }
    toTree(s, key, shift);
  };
  // Enter belongs to the name searches while their boxes have the focus.
  for (TEdit* e : {edt_Surname, edt_OUName}) {
    e->OnEnter = [this](TObject*) { setOKDefault(false); };
    e->OnExit = [this](TObject*) { setOKDefault(true); };
  }
}

void TWFixSelDlg::setOKDefault(bool v) { btn_OK->SetDefault(v); }

// Builds the statement from DeptList, DeptSource, Month and KeyRestriction. The department is the
// person's own (source 0), the month's (1), or the month's with the person's own as fallback (2).
// For a person with fi_Dept 3 and no row in the month, list "3" finds him with sources 0 and 2 but
// not with 1, where mi_Dept is null.
QString TWFixSelDlg::BuildFixSQL() {
  QString sql = QStringLiteral("fi_Key, fi_Num, fi_Surname_Name, fi_OrgUnitKey from _WFixInf ");
  const QString depts = wfsDeptList(DeptList, Facility);
  // A source other than 1 or 2 counts as 0, so it neither joins the month nor reads mi_Dept.
  const int source = DeptSource == 1 || DeptSource == 2 ? DeptSource : 0;
  // The join is added only when a condition will read mi_Dept. The month stands in the join and
  // not in the where clause, because there it would drop persons without a row for that month
  // before coalesce could fall back to fi_Dept.
  if (!depts.isEmpty() && source != 0)
    sql += QStringLiteral("left outer join _WMainInf on (mi_FixKey = fi_Key) and (mi_Month = %1) ").arg(Month);
  QString where;
  if (!depts.isEmpty()) {
    const char* column = source == 1 ? "mi_Dept" : source == 2 ? "coalesce(mi_Dept, fi_Dept)" : "fi_Dept";
    TOrvaVQParams::AddAndCondition(where, QStringLiteral("%1 in (%2)").arg(QLatin1String(column), depts));
  }
  if (!KeyRestriction.isEmpty())
    TOrvaVQParams::AddAndCondition(where, QStringLiteral("fi_Key in (%1)").arg(WCheckedKeyList(KeyRestriction)));
  if (!where.isEmpty())
    sql += QStringLiteral("where ") + where + QLatin1Char(' ');
  return sql + QStringLiteral("order by fi_Num");
}

// Reads the persons afresh on each call, but the units only on a first fill or while none have
// been loaded, since a change of departments does not alter them. The tree is rebuilt in both
// cases because the units that hold persons may differ.
void TWFixSelDlg::FillLists(bool deptsChanged, const QString& nums) {
  const QString sql = BuildFixSQL();
  fixes_->Clear();
  RunFreeQuery(*TVivURParams::App().ReqCDS(), sql, {}, [&](TOrvaCDS& ds) {
    for (ds.First(); !ds.Eof(); ds.Next()) {
      auto f = std::make_unique<TFix>();
      // Fields are read by position, so their order must match the column list in BuildFixSQL.
      f->Key = ds.Fields()[0]->AsInteger();
      f->Num = ds.Fields()[1]->AsLargeInt();
      f->Name = ds.Fields()[2]->AsString();
      // A null unit becomes 0, which BuildOUTree takes as no unit. Such a person is listed under
      // the root alone.
      f->OUKey = ds.Fields()[3]->IsNull() ? 0 : ds.Fields()[3]->AsInteger();
      fixes_->Add(std::move(f));
    }
  });
  // The rows arrive in number order, so a new sort is needed only when the user has already
  // switched to name order.
  if (deptsChanged && rg_Order->ItemIndex() == 1)
    fixes_->SortByName();
  fixes_->Show([](const TFix&) { return true; });
  if (!deptsChanged || !unitsLoaded_) {
    // This frees the units that the old tree nodes still point to, so BuildOUTree below must
    // follow and replace those nodes.
    ous_->Clear();
    RunFreeQuery(*TVivURParams::App().ReqCDS(),
                 QStringLiteral("ou_Key, ou_ParentKey, ou_Code, ou_Name, ou_CDC from _WOrgUnits order by ou_Code"), {},
                 [&](TOrvaCDS& ds) {
                   for (ds.First(); !ds.Eof(); ds.Next()) {
                     auto u = std::make_unique<TOU>();
                     u->Key = ds.Fields()[0]->AsInteger();
                     u->ParentKey = ds.Fields()[1]->IsNull() ? 0 : ds.Fields()[1]->AsInteger();
                     u->Code = ds.Fields()[2]->AsString();
                     u->Name = ds.Fields()[3]->AsString();
                     u->CDC = ds.Fields()[4]->IsNull() ? 0 : ds.Fields()[4]->AsInteger();
                     ous_->Add(std::move(u));
                   }
                 });
    unitsLoaded_ = true;
  }
  BuildOUTree();
  // Only the first number of a list is proposed: "3,5" puts "3" in the box.
  if (!nums.isEmpty())
    edt_PN->SetText(nums.section(QLatin1Char(','), 0, 0).trimmed());
  // Set after the proposed number, because a number search switches the list to single selection.
  lb_Fix->SetMultiSelect(Multiple);
  fitScrollWidth();
}

// Measures the shown lines in the list's own font and adds 8 as a margin. It has to run again
// whenever other persons are shown; a change of order keeps the same lines and so the same width.
void TWFixSelDlg::fitScrollWidth() {
  const QFontMetrics fm(static_cast<QWidget*>(lb_Fix)->font());
  int widest = 0;
  for (int i = 0; i < lb_Fix->Items()->Count(); ++i)
    widest = std::max(widest, fm.horizontalAdvance(lb_Fix->Items()->Strings(i)));
  lb_Fix->SetScrollWidth(widest + 8);
}

// Marks the units that hold a person, then makes nodes for these and for their ancestors. If units
// 2 and 3 both lie under 1 and only 2 holds a person, the tree shows 1 and 2, and 3 gets no node.
void TWFixSelDlg::BuildOUTree() {
  TTreeNodes* nodes = trv_OU->Items();
  nodes->BeginUpdate();
  nodes->Clear();
  // The root's Data stays null, and trv_OUChange reads that as all persons.
  root_ = nodes->AddObject(nullptr, wfsText(SWOURootCaption), nullptr);
  root_->SetImageIndex(0);
  root_->SetSelectedIndex(0);
  for (int i = 0; i < ous_->Count(); ++i) {
    // The units outlive a change of departments, so marks and node pointers from the previous tree
    // must be wiped before new ones are made.
    ous_->Item(i)->HasFix = false;
    ous_->Item(i)->Node = nullptr;
  }
  for (int i = 0; i < fixes_->Count(); ++i) {
    TFix* f = fixes_->Item(i);
    if (TOU* u = f->OUKey ? ous_->Find(f->OUKey) : nullptr) {
      u->HasFix = true;
      // The code is copied to the person so that trv_OUChange can filter by code prefix without
      // looking up his unit again.
      f->OUCode = u->Code;
    }
  }
  // A unit's node hangs under its parent's, made first when needed; a
  // chain of parents that loops stops at the root.
  std::function<TTreeNode*(TOU*, int)> nodeOf = [&](TOU* u, int depth) -> TTreeNode* {
    if (u->Node)
      return u->Node;
    TOU* parent = u->ParentKey ? ous_->Find(u->ParentKey) : nullptr;
    // Without a loop, a chain among n units reaches depth n - 1 at most, so the limit never cuts a
    // sound chain. A unit whose parent is 0 or was not read hangs directly under the root.
    TTreeNode* parentNode = parent && depth < ous_->Count() ? nodeOf(parent, depth + 1) : root_;
    // U+200F is the right-to-left mark; it gives the blanks between name and code a right-to-left
    // context. The unit goes along as the node's Data for the filter and the searches.
    u->Node = nodes->AddChildObject(parentNode, u->Name + QChar(0x200F) + QStringLiteral("  ") + u->Code, u);
    // Chosen by the unit's stored child count and not by the nodes made, so a unit may carry the
    // parent image although none of its children is shown.
    const int image = u->HasChildren() ? 1 : 2;
    u->Node->SetImageIndex(image);
    u->Node->SetSelectedIndex(image);
    return u->Node;
  };
  for (int i = 0; i < ous_->Count(); ++i)
    if (ous_->Item(i)->HasFix)
      nodeOf(ous_->Item(i), 0);
  nodes->EndUpdate();
  trv_OU->SetSelected(root_);
  root_->Expand(false);
}

// Filters the persons by the chosen node. A unit with children takes in all codes that begin with
// its own, so "12" also shows the persons of "1203"; a unit without children compares keys.
// Persons without a unit code are left out of the prefix case, even if the unit's own code is
// empty.
void TWFixSelDlg::trv_OUChange(TObject*, TTreeNode* node) {
  auto* u = node ? static_cast<TOU*>(node->Data) : nullptr;
  if (!u)
    fixes_->Show([](const TFix&) { return true; });
  else if (u->HasChildren())
    fixes_->Show([u](const TFix& f) { return !f.OUCode.isEmpty() && f.OUCode.startsWith(u->Code); });
  else
    fixes_->Show([u](const TFix& f) { return f.OUKey == u->Key; });
  fitScrollWidth();
}

void TWFixSelDlg::showList() {
  TTreeNode* n = trv_OU->Selected();
  trv_OUChange(trv_OU, n);
}

// The searches mark their find through ItemIndex, which stands for the choice only in single
// selection. lb_FixClick brings multiple selection back at the next click.
void TWFixSelDlg::setSingleSelection() {
  if (lb_Fix->MultiSelect())
    lb_Fix->SetMultiSelect(false);
}

void TWFixSelDlg::searchNum(bool next) {
  lbl_PNNotFound->SetVisible(false);
  setSingleSelection();
  const QString typed = edt_PN->GetText().trimmed();
  if (typed.isEmpty())
    return;
  const int from = next ? lb_Fix->ItemIndex() + 1 : 0;
  int best = -1;
  int64_t bestNum = 0;
  for (int line = std::max(0, from); line < lb_Fix->Items()->Count(); ++line) {
    const TFix* f = fixes_->AtLine(line);
    if (!f || !QString::number(f->Num).startsWith(typed))
      continue;
    // The lines may be in name order, so the first hit need not be the smallest number and the
    // whole rest of the list is scanned.
    if (best < 0 || f->Num < bestNum) {
      best = line;
      bestNum = f->Num;
    }
  }
  if (best < 0) {
    lbl_PNNotFound->SetVisible(true);
    return;
  }
  lb_Fix->SetItemIndex(best);
}

// Takes the first matching line in the order shown, and looks only among the persons the tree
// currently lets through.
void TWFixSelDlg::searchName(bool next) {
  lbl_SurnameNotFound->SetVisible(false);
  setSingleSelection();
  const QString typed = edt_Surname->GetText();
  if (typed.trimmed().isEmpty())
    return;
  const QString pattern = wfsPattern(typed);
  const int from = next ? lb_Fix->ItemIndex() + 1 : 0;
  for (int line = std::max(0, from); line < lb_Fix->Items()->Count(); ++line)
    if (const TFix* f = fixes_->AtLine(line); f && wfsMatches(f->Name, pattern)) {
      lb_Fix->SetItemIndex(line);
      return;
    }
  lbl_SurnameNotFound->SetVisible(true);
}

// Searches the nodes in display order, so units without a node cannot be found. For next it starts
// after the selected node: in root, A, A1, B with A1 selected, it goes on at B.
void TWFixSelDlg::searchOUName(bool next) {
  lbl_OUNameNotFound->SetVisible(false);
  if (trv_OU->Items()->Count() <= 1 || edt_OUName->GetText().trimmed().isEmpty())
    return;
  const QString pattern = wfsPattern(edt_OUName->GetText());
  std::vector<TTreeNode*> order;
  wfsNodesInOrder(root_, order);
  size_t from = 1;
  if (next && trv_OU->Selected()) {
    const auto at = std::find(order.begin(), order.end(), trv_OU->Selected());
    if (at != order.end())
      from = size_t(at - order.begin()) + 1;
  }
  for (size_t i = std::max<size_t>(from, 1); i < order.size(); ++i) {
    auto* u = static_cast<TOU*>(order[i]->Data);
    if (u && wfsMatches(u->Name, pattern)) {
      trv_OU->SetSelected(order[i]);
      order[i]->MakeVisible();
      return;
    }
  }
  lbl_OUNameNotFound->SetVisible(true);
}

void TWFixSelDlg::edt_PNChange(TObject*) { searchNum(false); }
void TWFixSelDlg::btn_NextPNClick(TObject*) { searchNum(true); }
void TWFixSelDlg::edt_SurnameChange(TObject*) { searchName(false); }
void TWFixSelDlg::btn_NextSurnameClick(TObject*) { searchName(true); }
void TWFixSelDlg::edt_OUNameChange(TObject*) { searchOUName(false); }
void TWFixSelDlg::btn_NextOUNameClick(TObject*) { searchOUName(true); }

// Unlike the other searches it wants the whole code: typing "12" does not find "1203", and the
// label stays visible until the text equals the code of a unit in the tree.
void TWFixSelDlg::edt_OUCodeChange(TObject*) {
  lbl_OUCodeNotFound->SetVisible(false);
  if (trv_OU->Items()->Count() <= 1)
    return;
  const QString code = KeepCodeChars(edt_OUCode->GetText(), false);
  if (code.isEmpty())
    return;
  std::vector<TTreeNode*> order;
  wfsNodesInOrder(root_, order);
  for (size_t i = 1; i < order.size(); ++i) {
    auto* u = static_cast<TOU*>(order[i]->Data);
    if (u && u->Code == code) {
      trv_OU->SetSelected(order[i]);
      order[i]->Expand(false);
      order[i]->MakeVisible();
      return;
    }
  }
  lbl_OUCodeNotFound->SetVisible(true);
}

void TWFixSelDlg::rg_OrderClick(TObject*) {
  if (rg_Order->ItemIndex() == 1)
    fixes_->SortByName();
  else
    fixes_->SortByNum();
  // Keeps the persons the unit filter had let through: Index still holds the lines from before the
  // sort, and Show evaluates the predicate for all items before it resets any Index.
  fixes_->Show([](const TFix& f) { return f.Index >= 0; });
}

void TWFixSelDlg::btn_DeptsClick(TObject*) {
  // The department chooser uses an empty text for all departments ticked, so "AA" is translated on
  // the way in and back again below.
  QString depts = DeptList == QLatin1String("AA") ? QString() : DeptList;
  if (!TWDeptSelDlg::Execute(Facility, depts))
    return;
  // Every department listed and ticked: those the user may see.
  DeptList = depts.isEmpty() ? QStringLiteral("AA") : depts;
  FillLists(true);
}

void TWFixSelDlg::lb_FixClick(TObject*) {
  // The modes differ only after a search in a multiple chooser. The clicked line is read before
  // the switch and then selected again, since multiple mode keeps its selection line by line.
  if (lb_Fix->MultiSelect() != Multiple) {
    const int at = lb_Fix->ItemIndex();
    lb_Fix->SetMultiSelect(Multiple);
    if (at >= 0 && Multiple)
      lb_Fix->SetSelected(at, true);
  }
}

void TWFixSelDlg::lb_FixDblClick(TObject*) {
  if (lb_Fix->ItemIndex() >= 0)
    SetModalResult(mrOk);
}

bool TWFixSelDlg::CheckSelection() {
  // In multiple mode at least one line must be selected; in single mode the current line must
  // belong to a person.
  const bool any = lb_Fix->MultiSelect() ? lb_Fix->SelCount() > 0 : fixes_->AtLine(lb_Fix->ItemIndex()) != nullptr;
  if (!any)
    ShowMessageDlg(wfsText(SWFixNotSelected), mtError, MsgBtn(mbOK));
  return any;
}

// Collects numbers and keys in step, so that the n-th number and the n-th key belong to the same
// person. The order is that of the lines, not of the clicks.
void TWFixSelDlg::GetSelection(QString& nums, QString& keys) const {
  QStringList n, k;
  auto take = [&](int line) {
    if (const TFix* f = fixes_->AtLine(line)) {
      n << QString::number(f->Num);
      k << QString::number(f->Key);
    }
  };
  if (lb_Fix->MultiSelect() && lb_Fix->SelCount() > 0) {
    for (int i = 0; i < lb_Fix->Items()->Count(); ++i)
      if (lb_Fix->Selected(i))
        take(i);
  } else {
    // Single mode, or multiple mode with nothing selected. Without a current line, AtLine answers
    // null and both lists come out empty.
    take(lb_Fix->ItemIndex());
  }
  nums = n.join(QLatin1Char(','));
  keys = k.join(QLatin1Char(','));
}

void TWFixSelDlg::FormCloseQuery(TObject*, bool& canClose) {
  // Only OK is held back by an empty choice; Cancel closes regardless.
  if (ModalResult() == mrOk)
    canClose = CheckSelection();
}

bool TWFixSelDlg::Execute(const QString& deptList, const QString& keyRestriction, QString& nums, QString& keys,
                          bool multiple, int month, int facility, int deptSource) {
  // The result goes into locals first, because nums is also the proposal: after Cancel the
  // caller's nums and keys are unchanged.
  QString chosenNums, chosenKeys;
  const bool ok = RunDialog<TWFixSelDlg>(
      [&](TWFixSelDlg* d) {
        d->DeptList = deptList;
        d->KeyRestriction = keyRestriction;
        d->Multiple = multiple;
        d->Month = month;
        d->Facility = facility;
        d->DeptSource = deptSource;
        d->FillLists(false, nums);
      },
      [&](TWFixSelDlg* d) { d->GetSelection(chosenNums, chosenKeys); });
  if (!ok)
    return false;
  nums = chosenNums;
  keys = chosenKeys;
  return true;
}

bool TWFixSelDlg::SelectFix(const QString& deptList, const QString& keyRestriction, int64_t& num, int& key, int month,
                            int facility, int deptSource) {
  // A number of 0 or less proposes nothing. Single selection yields at most one number, so the
  // texts below convert whole; a comma list would convert to 0.
  QString nums = num > 0 ? QString::number(num) : QString(), keys;
  if (!Execute(deptList, keyRestriction, nums, keys, false, month, facility, deptSource))
    return false;
  num = nums.toLongLong();
  key = keys.toInt();
  return true;
}

bool TWFixSelDlg::ChooseFix(int facility, int64_t& num, int& key) {
  // Source 0 filters by the person's own department and joins no month, so the -1 given as month
  // never reaches the statement.
  return SelectFix(QStringLiteral("AA"), QString(), num, key, -1, facility, 0);
}

// ---- the department chooser ----

void TWDeptSelDlg::AfterConstruction() {
  TForm::AfterConstruction();
  SetName(QStringLiteral("WDeptSelDlg"));
  constexpr int w = 520, h = 230;
  SetDialogFrame(this, w, h);
  SetCaption(wfsText(SWDeptSelCaption));
  DeptFrame = MakeControl<TWDeptOUParamsFrame>(this, this, QStringLiteral("DeptFrame"));
  DeptFrame->SetBounds(10, 4, 500, 176);
  // The frame also offers ranges and patterns of unit codes; they are hidden because GetSelection
  // passes on only the department numbers.
  TControl* unitControls[] = {DeptFrame->lbl_OUCodeFrom, DeptFrame->lbl_OUCodeTo, DeptFrame->lbl_OUCodePattern,
                              DeptFrame->edt_OUCodeFrom, DeptFrame->edt_OUCodeTo, DeptFrame->edt_OUCodePattern};
  for (TControl* c : unitControls)
    c->SetVisible(false);
  AddOkCancel(this, w, h, btn_OK, btn_Cancel);
  OnCloseQuery = [this](TObject* s, bool& canClose) { FormCloseQuery(s, canClose); };
}

void TWDeptSelDlg::Fill(int facility, const QString& deptList) {
  // Kept for GetSelection, which must build its parameters for the same facility.
  facility_ = facility;
  TWDeptOUParams p(0, facility, true);
  // A list that is no list of integers ticks every department.
  p.DeptNums = deptList.isEmpty() || IsWKeyList(deptList) ? deptList : QStringLiteral("AA");
  DeptFrame->SetParams(p);
  DeptFrame->clb_Depts->SetEnabled(true);
  DeptFrame->cb_AllDepts->SetEnabled(true);
  DeptFrame->cb_UserDepts->SetEnabled(true);
}

QString TWDeptSelDlg::GetSelection() const {
  TWDeptOUParams p(0, facility_, true);
  DeptFrame->GetParams(p);
  return p.DeptNums;
}

// Cancel too: the caller's list must never be left with no department.
void TWDeptSelDlg::FormCloseQuery(TObject*, bool& canClose) {
  try {
    // Only EAbort is turned into a refusal to close; any other exception passes on to the caller.
    DeptFrame->Validate();
  } catch (const EAbort&) {
    canClose = false;
  }
}

bool TWDeptSelDlg::Execute(int facility, QString& deptList) {
  // deptList is both the list first ticked and the result, and it is overwritten only in the
  // second callback, after the dialog has run.
  return RunDialog<TWDeptSelDlg>([&](TWDeptSelDlg* d) { d->Fill(facility, deptList); },
                                 [&](TWDeptSelDlg* d) { deptList = d->GetSelection(); });
}
