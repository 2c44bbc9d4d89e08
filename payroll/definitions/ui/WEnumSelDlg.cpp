/*
 * Runs a modal choice of one member of a group. Load reads the group's rows into enums_, and
 * relist turns the visible ones into list box lines, noting each line number in Pos. Selected goes
 * back from line to member through Pos, so a change of order or visibility has to be followed by
 * relist. The search either hides members through applySearch or steps between them through
 * FindMatch. FormCloseQuery holds back an OK without a selection, on which SelectEnum relies when
 * it reads the result.
 */
#include "payroll/definitions/ui/WEnumSelDlg.h"

#include "client/ui/AccCltApp.h"
#include "client/ui/MessageDlg.h"
#include "core/ui/OrvaCDS.h"
#include "payroll/definitions/ui/WEnumsDD_DM.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/Strings.h"
#include "ui/framework/DialogBuild.h"

#include <algorithm>

VIVUR_DEFINE_CLASS(TWEnumSelDlg, TForm, nullptr, [](TClassBuilder<TWEnumSelDlg>&) {})

namespace {

constexpr int kWesWidth = 420, kWesHeight = 460;
constexpr quint16 kWesDown = 40, kWesEnter = 13;

QString wes(const char* s) { return QString::fromUtf8(s); }

// Keheh and Persian yeh as the Arabic kaf and yeh.
QString wesFold(QString s) {
  s.replace(QChar(0x06A9), QChar(0x0643));
  s.replace(QChar(0x06CC), QChar(0x064A));
  return s;
}

// "*" any run of characters, "?" one; the rest literally.
bool wesGlob(const QString& mask, const QString& text) {
  // star is the place of the last "*" met in the mask and mark the text position where its run
  // ends. On a mismatch the run grows by one character and the mask resumes after the star. Mask
  // "*b*" on "ab": "a" fails against "b", mark moves to 1, "b" matches, and the closing star takes
  // the empty rest.
  qsizetype m = 0, t = 0, star = -1, mark = 0;
  while (t < text.size()) {
    // A star in the mask is kept out of the literal comparison, or a name that itself contains "*"
    // would use it up as a plain character.
    if (m < mask.size() && (mask[m] == QLatin1Char('?') || (mask[m] != QLatin1Char('*') && mask[m] == text[t]))) {
      ++m;
      ++t;
    } else if (m < mask.size() && mask[m] == QLatin1Char('*')) {
      star = m++;
      mark = t;
    } else if (star >= 0) {
      m = star + 1;
      t = ++mark;
    } else {
      return false;
    }
  }
  while (m < mask.size() && mask[m] == QLatin1Char('*'))
    ++m;
  return m == mask.size();
}

}  // namespace

// ---- the list ----

void TEnumList::Add(int key, int code, const QString& name) {
  // Each member has its own allocation, so pointers to it outlive growth and sorting of the
  // vector; relist depends on this. Clear ends them.
  auto e = std::make_unique<TEnumInf>();
  e->Key = key;
  e->Code = code;
  e->Name = name;
  items_.push_back(std::move(e));
}

TEnumInf* TEnumList::FindByCodePrefix(const QString& prefix) const {
  // The whole list is scanned because it may be in name order. Codes 512, 51 and 60 with prefix
  // "51" give 51. The comparison is of text, so "051" finds nothing.
  TEnumInf* best = nullptr;
  for (const auto& e : items_)
    if (e->Visible && QString::number(e->Code).startsWith(prefix) && (!best || e->Code < best->Code))
      best = e.get();
  return best;
}

void TEnumList::Sort(bool byName) {
  // Stable, so members of equal name keep the order they had before. Pos is out of date afterwards
  // until relist runs.
  std::stable_sort(items_.begin(), items_.end(), [byName](const auto& a, const auto& b) {
    if (byName)
      return a->Name.compare(b->Name, Qt::CaseInsensitive) < 0;
    return a->Code < b->Code;
  });
}

QString WEnumSearchMask(const QString& text) {
  // "ab cd" becomes "*ab*cd*"; an empty text becomes "**", which matches every name.
  QString mask = text;
  mask.replace(QLatin1Char(' '), QLatin1Char('*'));
  return QLatin1Char('*') + mask + QLatin1Char('*');
}

// Apart from the two folded letters the comparison is exact: unlike the order by name, it regards
// case.
bool WEnumNameMatches(const QString& mask, const QString& name) { return wesGlob(wesFold(mask), wesFold(name)); }

// ---- the dialog ----

TWEnumSelDlg::TWEnumSelDlg(TComponent* owner) : TForm(owner) {}

void TWEnumSelDlg::AfterConstruction() {
  TForm::AfterConstruction();
  SetName(QStringLiteral("WEnumSelDlg"));
  SetDialogFrame(this, kWesWidth, kWesHeight);
  lbl_Code = PlaceCaptioned<TLabel>(this, this, "lbl_Code", "کد عضو معینکننده", kWesWidth - 130, 12, 120);
  edt_Code = PlaceControl<TEdit>(this, this, "edt_Code", kWesWidth - 250, 10, 110, 24);
  lbl_NotFound = PlaceCaptioned<TLabel>(this, this, "lbl_NotFound", SWEnumNotFound, 10, 12, 140);
  lbl_NotFound->SetVisible(false);
  lbl_Search = PlaceCaptioned<TLabel>(this, this, "lbl_Search", "جستجو در نام", kWesWidth - 130, 44, 120);
  edt_Search = PlaceControl<TEdit>(this, this, "edt_Search", 10, 42, kWesWidth - 150, 24);
  chk_Incremental =
      PlaceCaptioned<TCheckBox>(this, this, "chk_Incremental", "جستجوي بلادرنگ", kWesWidth - 150, 74, 140);
  chk_Incremental->SetChecked(true);
  btn_FromTop = PlaceControl<TButton>(this, this, "btn_FromTop", 170, 72, 70, 24);
  btn_FromTop->SetCaption(wes("از ابتدا"));
  btn_Prev = PlaceControl<TButton>(this, this, "btn_Prev", 90, 72, 70, 24);
  btn_Prev->SetCaption(wes("قبلي"));
  btn_Next = PlaceControl<TButton>(this, this, "btn_Next", 10, 72, 70, 24);
  btn_Next->SetCaption(wes("بعدي"));
  lbl_Order = PlaceCaptioned<TLabel>(this, this, "lbl_Order", "ترتيب", kWesWidth - 130, 106, 120);
  cb_Order = PlaceControl<TComboBox>(this, this, "cb_Order", kWesWidth - 250, 104, 110, 24);
  cb_Order->SetStyle(csDropDownList);
  cb_Order->Items()->Add(wes("کد"));
  cb_Order->Items()->Add(wes("نام"));
  // The item order is fixed: cb_OrderChange takes index 1 as the order by name.
  cb_Order->SetItemIndex(0);
  lb_Enums = PlaceControl<TListBox>(this, this, "lb_Enums", 10, 136, kWesWidth - 20, kWesHeight - 186);
  AddOkCancel(this, kWesWidth, kWesHeight, btn_OK, btn_Cancel);

  // The handlers are attached after the initial states are set, so setting those cannot start a
  // search or a sort on the unfilled list.
  edt_Code->OnChange = [this](TObject*) { edt_CodeChange(); };
  edt_Search->OnChange = [this](TObject*) { edt_SearchChange(); };
  edt_Search->OnKeyDown = [this](TObject* s, quint16& key, TShiftState shift) { edt_SearchKeyDown(s, key, shift); };
  // While the name is searched Enter steps to the next match, not OK.
  edt_Search->OnEnter = [this](TObject*) { btn_OK->SetDefault(false); };
  edt_Search->OnExit = [this](TObject*) { btn_OK->SetDefault(true); };
  chk_Incremental->OnClick = [this](TObject*) { applySearch(); };
  btn_FromTop->OnClick = [this](TObject*) { FindMatch(1, true); };
  btn_Prev->OnClick = [this](TObject*) { FindMatch(-1, false); };
  btn_Next->OnClick = [this](TObject*) { FindMatch(1, false); };
  cb_Order->OnChange = [this](TObject*) { cb_OrderChange(); };
  // Typing a code switches multiple selection off; a click in the list brings back what
  // AllowMultiSelect says.
  lb_Enums->OnClick = [this](TObject*) { lb_Enums->SetMultiSelect(AllowMultiSelect); };
  lb_Enums->OnDblClick = [this](TObject*) {
    if (Selected())
      SetModalResult(mrOk);
  };
  OnCloseQuery = [this](TObject* s, bool& canClose) { FormCloseQuery(s, canClose); };
}

void TWEnumSelDlg::Load(int group, const QString& groupName, int code) {
  SetText(FormatV(wes(SWEnumSelCaption), groupName));
  enums_.Clear();
  TAccCltApp* a = AccCltApp();
  if (!a)
    throw Exception(QStringLiteral("No accounting application object"));
  a->OpenReqSQL(QStringLiteral("en_Key, en_Code, en_Name from _WEnums where en_GroupKey = ? order by en_Code"),
                {QVariant(group)});
  TOrvaCDS* ds = a->ReqCDS();
  for (ds->First(); !ds->Eof(); ds->Next())
    enums_.Add(ds->GetFieldInt(QStringLiteral("en_Key")), ds->GetFieldInt(QStringLiteral("en_Code")),
               ds->GetFieldStr(QStringLiteral("en_Name")));
  ds->Close();
  // New members start visible, so this first fill has a line for every member and the width
  // measured below covers also those a search hides later.
  relist();
  int widest = 0;
  for (int i = 0; i < lb_Enums->Count(); ++i)
    widest = std::max(widest, lb_Enums->fontMetrics().horizontalAdvance(lb_Enums->Items()->Strings(i)));
  lb_Enums->SetScrollWidth(widest + 12);
  if (code >= 0)
    edt_Code->SetText(QString::number(code));
  applySearch();
}

TEnumInf* TWEnumSelDlg::Selected() const {
  // With multiple selection on, the item index is just the focused line, hence the second test.
  // Hidden members have Pos -1 and can't match a line of 0 or more.
  const int line = lb_Enums->ItemIndex();
  if (line < 0 || (lb_Enums->MultiSelect() && !lb_Enums->Selected(line)))
    return nullptr;
  for (int i = 0; i < enums_.Count(); ++i)
    if (enums_.Item(i).Pos == line)
      return &enums_.Item(i);
  return nullptr;
}

void TWEnumSelDlg::relist() {
  // Taken before the box is cleared, since Selected needs the old lines together with the old Pos
  // values.
  const TEnumInf* keep = Selected();
  syncing_ = true;
  lb_Enums->Items()->BeginUpdate();
  lb_Enums->Clear();
  for (int i = 0; i < enums_.Count(); ++i) {
    TEnumInf& e = enums_.Item(i);
    e.Pos = -1;
    if (!e.Visible)
      continue;
    // The count before the add is the new line's index: with the second of three members hidden,
    // Pos becomes 0, -1, 1.
    e.Pos = lb_Enums->Count();
    lb_Enums->Items()->Add(FormatV(QStringLiteral("(%s) %s"), QString::number(e.Code), e.Name));
  }
  lb_Enums->Items()->EndUpdate();
  syncing_ = false;
  selectEnum(keep && keep->Visible ? keep : nullptr);
}

void TWEnumSelDlg::selectEnum(const TEnumInf* e) { lb_Enums->SetItemIndex(e ? e->Pos : -1); }

void TWEnumSelDlg::edt_CodeChange() {
  lbl_NotFound->SetVisible(false);
  // In single selection the item index alone decides what Selected returns.
  lb_Enums->SetMultiSelect(false);
  const QString text = edt_Code->GetText().trimmed();
  if (text.isEmpty())
    return;
  TEnumInf* e = enums_.FindByCodePrefix(text);
  if (e)
    selectEnum(e);
  else
    lbl_NotFound->SetVisible(true);
}

void TWEnumSelDlg::applySearch() {
  // With the incremental box unchecked every member is shown, and the text serves FindMatch alone.
  const bool incremental = chk_Incremental->Checked();
  const QString text = edt_Search->GetText();
  const QString mask = WEnumSearchMask(text);
  for (int i = 0; i < enums_.Count(); ++i)
    enums_.Item(i).Visible = !incremental || text.isEmpty() || WEnumNameMatches(mask, enums_.Item(i).Name);
  relist();
}

void TWEnumSelDlg::edt_SearchChange() {
  if (chk_Incremental->Checked())
    applySearch();
}

void TWEnumSelDlg::FindMatch(int direction, bool fromTop) {
  if (fromTop)
    selectEnum(nullptr);
  const QString text = edt_Search->GetText();
  if (text.isEmpty() || lb_Enums->Count() == 0)
    return;
  const QString mask = WEnumSearchMask(text);
  const int count = lb_Enums->Count();
  const int current = lb_Enums->ItemIndex();
  int line = current < 0 ? (direction > 0 ? 0 : count - 1) : current + direction;
  for (; line >= 0 && line < count; line += direction)
    for (int i = 0; i < enums_.Count(); ++i) {
      const TEnumInf& e = enums_.Item(i);
      if (e.Pos == line && WEnumNameMatches(mask, e.Name)) {
        selectEnum(&e);
        return;
      }
    }
}

void TWEnumSelDlg::edt_SearchKeyDown(TObject*, quint16& key, TShiftState shift) {
  if (shift != 0)
    return;
  if (key == kWesDown) {
    // In incremental mode Down goes to the first remaining match; otherwise the line reached by
    // stepping is kept.
    if (chk_Incremental->Checked() && lb_Enums->Count() > 0)
      lb_Enums->SetItemIndex(0);
    lb_Enums->SetFocus();
    key = 0;
  } else if (key == kWesEnter && !chk_Incremental->Checked()) {
    FindMatch(1, false);
    key = 0;
  }
}

void TWEnumSelDlg::cb_OrderChange() {
  enums_.Sort(cb_Order->ItemIndex() == 1);
  relist();
}

void TWEnumSelDlg::FormCloseQuery(TObject*, bool& canClose) {
  // Closing without OK needs no selection.
  if (ModalResult() != mrOk || Selected())
    return;
  canClose = false;
  ShowMessageDlg(wes(SWEnumNotSelected), mtError, MsgBtn(mbOK));
}

bool TWEnumSelDlg::SelectEnum(int group, int& code, int& key) {
  const QString name = WEnumsDD().GetGroupName(group);
  return RunDialog<TWEnumSelDlg>([&](TWEnumSelDlg* d) { d->Load(group, name, code); },
                                 [&](TWEnumSelDlg* d) {
                                   // Not tested for null: FormCloseQuery lets OK through only with
                                   // a selected member.
                                   const TEnumInf* e = d->Selected();
                                   key = e->Key;
                                   code = e->Code;
                                 });
}
