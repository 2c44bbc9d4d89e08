/*
 * Builds the property pages on which a user narrows an aggregated inventory figure, and moves
 * those conditions between the controls and one XML document whose root is _VQXML. The Cond
 * helpers at the top place, load, compare and save the controls; three sheets (vouchers, their
 * lines, account and details) are assembled from them, and a page holds the sheets on tabs. On
 * load the page decides from the bound field's name whether conditions apply, then hands the root
 * to every sheet. On save it checks all sheets, empties the document, and lets each sheet add its
 * attributes to the shared root. Most attributes are written only when they differ from the
 * default, so a missing one has a meaning. The balance page adds a category and a tick box that
 * switches the sheets on.
 */
#include "inventory/reports/ui/AggedInvParamsFrames.h"

#include "inventory/reports/ui/InvCondPages_p.h"

#include "accounting/balances/ui/CondPageDefDlg.h"
#include "client/ui/AccCltApp.h"
#include "controls/ZfdBaseEdit.h"
#include "controls/ZfdBoundBtns.h"
#include "core/DataDef.h"
#include "core/XMLUtils.h"
#include "inventory/base/ui/BatchParams.h"
#include "inventory/base/ui/InvBatchReportCDSFrame.h"
#include "inventory/base/ui/InvVQParams.h"
#include "inventory/base/ui/SelectInvCenterByTreeDlg.h"
#include "inventory/base/ui/SelectMatByTreeDlg.h"
#include "inventory/base/ui/StocksDD_DM.h"
#include "inventory/documents/ui/InvTransKindsDlg.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/Registry.h"
#include "platform/ui/StdCtrls.h"
#include "platform/xml/DOMDocument.h"
#include "ui/framework/DialogBuild.h"

VIVUR_DEFINE_CLASS(TAggedInvArtsParamsFrame, TFrame, nullptr, [](TClassBuilder<TAggedInvArtsParamsFrame>&) {})
VIVUR_DEFINE_CLASS(TAggedInvTransParamsFrame, TFrame, nullptr, [](TClassBuilder<TAggedInvTransParamsFrame>&) {})
VIVUR_DEFINE_CLASS(TAggedInvAccDetsParamsFrame, TFrame, nullptr, [](TClassBuilder<TAggedInvAccDetsParamsFrame>&) {})
VIVUR_DEFINE_CLASS(TceAggedInvParamsFrame, TceFrame, nullptr, [](TClassBuilder<TceAggedInvParamsFrame>&) {})
VIVUR_DEFINE_CLASS(TceInvBalParamsFrame, TceAggedInvParamsFrame, nullptr, [](TClassBuilder<TceInvBalParamsFrame>&) {})

namespace {

// The position of a caption is its bit in the stored InvArtClasses mask, so reordering or
// inserting captions changes what saved documents mean. Ticking the first and third gives 1 + 4 =
// 5.
const char* const kAipClasses[] = {"ورود",        "خروج",         "ابتداي دوره", "انتهاي دوره",
                                   "انبارگرداني", "نقل و انتقال", "اصلاح بها",   "تعديل"};
// Positions are bits of the ArtStates mask. Index 3, the final state, is also addressed by number
// where its item gets disabled.
const char* const kAipStates[] = {"پيش نويس", "عملياتي", "تاييد شده", "نهايي شده"};
// Bits 0 and 1 of BatchCtrl, so 3 means both. The same two captions fill in the message shown when
// neither is ticked.
const char* const kAipBatchItems[] = {"داراي بچ", "فاقد بچ"};
// The position is the number stored as Category.
const char* const kAipCategories[] = {"پايان دوره", "طي دوره", "ابتداي دوره"};

// The result is part of both the control names and the XML attribute names: row 0 leads to
// AccStCode, row 3 to Det3StCode. Changing it would orphan saved conditions.
QString aipRowName(int row) { return row == 0 ? QStringLiteral("Acc") : QStringLiteral("Det%1").arg(row); }

}  // namespace

// ---- shared by the condition pages ----

QString CondAttrName(const char* s) { return QString::fromLatin1(s); }

// Items 0 and 2 ticked give 1 + 4 = 5, and nothing ticked gives 0. The set lives in an int, so
// this suits only short fixed lists; the voucher kinds are stored by key instead.
int CondCheckedMask(const TCheckListBox* list) {
  int mask = 0;
  for (int i = 0; i < list->Items()->Count(); ++i)
    if (list->Checked(i))
      mask |= 1 << i;
  return mask;
}

// A stored set ticks its items; none or 0 ticks `whenMissing`.
void TickCondList(TCheckListBox* list, const TDOMNode& root, const char* attr, int whenMissing) {
  // As 0 counts as missing here, an empty selection cannot survive a round trip. That is why the
  // sheets refuse one before saving.
  int mask = root.isNull() ? 0 : GetXMLAttrInt(root, CondAttrName(attr));
  if (mask == 0)
    mask = whenMissing;
  // Items are cleared as well as ticked, so nothing stays behind from conditions loaded earlier.
  // Mask bits beyond the last item have no effect.
  for (int i = 0; i < list->Items()->Count(); ++i)
    list->SetChecked(i, mask & (1 << i));
}

TCheckListBox* PlaceCondList(TComponent* owner, TWinControl* parent, const char* name, int left, int top, int width,
                             int height, std::initializer_list<const char*> items) {
  auto* list = PlaceControl<TCheckListBox>(owner, parent, name, left, top, width, height);
  for (const char* item : items)
    list->Items()->Add(u8(item));
  return list;
}

// An empty `pick` means the edit's ellipsis button is never asked for, which is how the pattern
// edits do without a picker.
TZfdCodeEdit* PlaceCondCode(TComponent* owner, TWinControl* parent, const char* name, int left, int top, bool pattern,
                            std::function<void(TZfdCodeEdit*)> pick) {
  auto* e = PlaceControl<TZfdCodeEdit>(owner, parent, name, left, top, 110, 24);
  e->SetAllowPattern(pattern);
  // Codes run left to right even though the captions around them are Persian.
  e->SetBiDiMode(bdLeftToRight);
  if (TZfdNoDataEllipsisBtn* b = pick ? e->EllipsisBtn() : nullptr) {
    b->SetExists(true);
    // The closure outlives this call, so it holds its own copies of the edit pointer and the
    // picker.
    b->OnClick = [e, pick](TObject*) { pick(e); };
  }
  return e;
}

// The text already typed is the starting point of the selection. The edit changes only if the
// dialog reports a choice; the key is dropped because conditions are stored by code.
void PickCondMatCode(TZfdCodeEdit* e) {
  QString code = e->GetCode();
  int key = -1;
  if (SelectMatByText(nullptr, MatPickAny, code, false, 0, 0, key))
    e->SetCode(code);
}

void PickCondCenterCode(TZfdCodeEdit* e) {
  QString code = e->GetCode();
  int key = -1;
  if (SelectInvCenterByText(ICPickAny, code, key, -1, false, false))
    e->SetCode(code);
}

// Batch codes are numbers, so the text is converted on the way in and back. Empty or non-numeric
// text starts the dialog from 0.
void PickCondBatchCode(TZfdCodeEdit* e) {
  TBatchParams params;
  params.States = bsNew | bsHasRem | bsNoRem;
  int code = e->GetCode().toInt(), key = 0;
  if (SelectBatchByDlg(&params, code, key))
    e->SetCode(QString::number(code));
}

// A text condition: written escaped, as the readers unescape it.
void SetCondText(TDOMNode& root, const QString& name, const QString& text) {
  // Empty text leaves the attribute out, and a missing one loads as an empty edit, so "no
  // condition" needs no value of its own.
  if (!text.isEmpty())
    root.setAttribute(name, EscapeXMLText(text));
}

// A null root stands for "nothing stored" throughout the loaders; answering it here spares the
// callers a test.
QString CondText(const TDOMNode& root, const QString& name) {
  return root.isNull() ? QString() : GetXMLAttrStr(root, name);
}

// The selection is cleared first, so a stored key that is no longer in the list ends as index -1
// instead of keeping the previous choice. Validate then refuses to save until something is chosen.
void SelectCondComboKey(TComboBox* combo, int key) {
  combo->SetItemIndex(-1);
  for (int i = 0; i < combo->Items()->Count(); ++i)
    if (LookupKeyOf(combo->Items(), i) == key)
      combo->SetItemIndex(i);
}

// Blank or non-numeric text yields 0, which loading, checking and saving all treat as "no limit".
int CondBatchCode(const TZfdCodeEdit* e) { return e->GetCode().trimmed().toInt(); }

// The positions run from right to left to follow the Persian captions: start date at 280, end date
// at 130. Both edits are handed back through the reference parameters.
void PlaceCondDates(TComponent* owner, TWinControl* parent, int top, TZfdDateEdit*& st, TZfdDateEdit*& end) {
  PlaceCaptioned<TLabel>(owner, parent, "lbl_StDate", "محدوده تاريخ از", 400, top + 2, 110);
  st = PlaceControl<TZfdDateEdit>(owner, parent, "edt_StDate", 280, top, 110, 24);
  PlaceCaptioned<TLabel>(owner, parent, "lbl_EndDate", "تا", 250, top + 2, 24);
  end = PlaceControl<TZfdDateEdit>(owner, parent, "edt_EndDate", 130, top, 110, 24);
  for (TZfdDateEdit* e : {st, end})
    e->SetAllowDate(true);
}

void LoadCondDates(const TDOMNode& root, TZfdDateEdit* st, TZfdDateEdit* end) {
  const double s = root.isNull() ? 0 : GetXMLAttrFloat(root, QStringLiteral("StDate"));
  const double e = root.isNull() ? 0 : GetXMLAttrFloat(root, QStringLiteral("EndDate"));
  // Zero is the "no date" value that SaveCondDates and CondDatesReversed test for, so negative
  // stored numbers are brought to it too.
  st->SetDate(TDateTime(s > 0 ? s : 0));
  end->SetDate(TDateTime(e > 0 ? e : 0));
}

void SaveCondDates(TDOMNode& root, const TZfdDateEdit* st, const TZfdDateEdit* end) {
  // Dates are stored as day numbers. QString::number keeps six significant digits by default,
  // enough for a whole day number such as 45123.
  if (st->GetDate() > 0)
    root.setAttribute(QStringLiteral("StDate"), QString::number(double(st->GetDate())));
  if (end->GetDate() > 0)
    root.setAttribute(QStringLiteral("EndDate"), QString::number(double(end->GetDate())));
}

// A range with one open side is never reversed, and equal dates pass as a one-day range.
bool CondDatesReversed(const TZfdDateEdit* st, const TZfdDateEdit* end) {
  return st->GetDate() > 0 && end->GetDate() > 0 && st->GetDate() > end->GetDate();
}

void PlaceCondChoice(TComponent* owner, TWinControl* parent, int top, const TCondChoiceNames& n, TRadioButton*& all,
                     TRadioButton*& one, TComboBox*& combo, const std::function<void()>& onClick) {
  all = PlaceCaptioned<TRadioButton>(owner, parent, n.allName, n.allCaption, 400, top + 2, 110);
  one = PlaceCaptioned<TRadioButton>(owner, parent, n.oneName, n.oneCaption, 280, top + 2, 110);
  combo = PlaceControl<TComboBox>(owner, parent, n.comboName, 100, top, 170, 24);
  combo->SetStyle(csDropDownList);
  // The first tick comes before the handlers are attached, so it cannot run `onClick` while the
  // owning sheet is still being built. The sheets' constructors call their handler themselves at
  // the end.
  all->SetChecked(true);
  for (TRadioButton* rb : {all, one})
    rb->OnClick = [onClick](TObject*) { onClick(); };
}

void LoadCondChoice(const TDOMNode& root, const char* flagAttr, const char* keyAttr, TRadioButton* all,
                    TRadioButton* one, TComboBox* combo) {
  const bool single = !root.isNull() && GetXMLAttrBool(root, CondAttrName(flagAttr));
  one->SetChecked(single);
  all->SetChecked(!single);
  // A combo item might have the key 0 that is passed for "all", so the selection is cleared again
  // below in that case.
  SelectCondComboKey(combo, single ? GetXMLAttrInt(root, CondAttrName(keyAttr)) : 0);
  if (!single)
    combo->SetItemIndex(-1);
}

void SaveCondChoice(TDOMNode& root, const char* flagAttr, const char* keyAttr, const TRadioButton* one,
                    const TComboBox* combo) {
  // With "all" chosen neither attribute is written, and a missing flag loads as "all".
  if (!one->Checked())
    return;
  root.setAttribute(CondAttrName(flagAttr), 1);
  // The sheets' Validate has already refused an index of -1 by the time this runs.
  root.setAttribute(CondAttrName(keyAttr), LookupKeyOf(combo->Items(), combo->ItemIndex()));
}

// Kinds are stored as a comma list of keys, not as positions, so the list may be reordered freely.
// With "3,7" stored, only the items with keys 3 and 7 are ticked; with nothing stored, all are.
// Stored keys absent from the list are ignored. The result is the number of ticked items.
int LoadCondKinds(TCheckListBox* list, const TDOMNode& root, const char* attr) {
  const QString stored = CondText(root, CondAttrName(attr));
  const QList<int> keys = ParseKindKeys(stored);
  int checked = 0;
  for (int i = 0; i < list->Items()->Count(); ++i) {
    const bool on = stored.isEmpty() || keys.contains(LookupKeyOf(list->Items(), i));
    list->SetChecked(i, on);
    checked += on;
  }
  return checked;
}

void SaveCondKinds(TDOMNode& root, const char* attr, const TCheckListBox* list) {
  QStringList keys;
  for (int i = 0; i < list->Items()->Count(); ++i)
    if (list->Checked(i))
      keys << QString::number(LookupKeyOf(list->Items(), i));
  // A full selection is left out, so kinds that join the list later are included as well. An empty
  // selection would be written as empty text and load as everything, hence the AnyCondChecked test
  // before saving.
  if (keys.size() != list->Items()->Count())
    root.setAttribute(CondAttrName(attr), keys.join(QLatin1Char(',')));
}

// Used for the kinds in place of CondCheckedMask, because that list's length is not fixed and may
// not fit the bits of an int.
bool AnyCondChecked(const TCheckListBox* list) {
  for (int i = 0; i < list->Items()->Count(); ++i)
    if (list->Checked(i))
      return true;
  return false;
}

// The same name and edit pairs drive loading and saving, so an attribute cannot be read under one
// name and written under another.
void LoadCondCodes(const TDOMNode& root, const TCondCodes& codes) {
  for (const auto& [name, edit] : codes)
    edit->SetCode(CondText(root, CondAttrName(name)));
}

void SaveCondCodes(TDOMNode& root, const TCondCodes& codes) {
  for (const auto& [name, edit] : codes)
    SetCondText(root, CondAttrName(name), edit->GetCode());
}

// Two rows, 32 apart: materials, then centres. Each has a start and an end code with a picker, and
// a pattern typed by hand. The edits go back through the references for range checks, and again as
// name and edit pairs for loading and saving; the names in those pairs are the XML attribute
// names.
TCondCodes PlaceMatICCondCodes(TComponent* owner, TWinControl* parent, int top, TZfdCodeEdit*& matSt,
                               TZfdCodeEdit*& matEnd, TZfdCodeEdit*& matPat, TZfdCodeEdit*& icSt, TZfdCodeEdit*& icEnd,
                               TZfdCodeEdit*& icPat) {
  PlaceCaptioned<TLabel>(owner, parent, "lbl_Mat", "كالا", 420, top + 2, 80);
  matSt = PlaceCondCode(owner, parent, "edt_MatStCode", 290, top, false, PickCondMatCode);
  matEnd = PlaceCondCode(owner, parent, "edt_MatEndCode", 170, top, false, PickCondMatCode);
  matPat = PlaceCondCode(owner, parent, "edt_MatCodePat", 50, top, true, {});
  PlaceCaptioned<TLabel>(owner, parent, "lbl_IC", "مرکز", 420, top + 34, 80);
  icSt = PlaceCondCode(owner, parent, "edt_ICStCode", 290, top + 32, false, PickCondCenterCode);
  icEnd = PlaceCondCode(owner, parent, "edt_ICEndCode", 170, top + 32, false, PickCondCenterCode);
  icPat = PlaceCondCode(owner, parent, "edt_ICCodePat", 50, top + 32, true, {});
  return {{"MatStCode", matSt}, {"MatEndCode", matEnd}, {"MatCodePat", matPat},
          {"ICStCode", icSt},   {"ICEndCode", icEnd},   {"ICCodePat", icPat}};
}

bool CondCodesReversed(const TZfdCodeEdit* st, const TZfdCodeEdit* end) {
  // The codes compare as text, not as numbers: "0009" comes before "0010", but "9" comes after
  // "10". An empty side leaves the range open.
  return !st->GetCode().isEmpty() && !end->GetCode().isEmpty() && st->GetCode() > end->GetCode();
}

// Only places the controls and picks the first category. What a click on the tick box does is left
// to the calling page.
void PlaceCondCategory(TComponent* owner, TWinControl* parent, TLabel*& label, TRadioGroup*& category,
                       TCheckBox*& condsActive) {
  label = PlaceCaptioned<TLabel>(owner, parent, "lbl_Category", "نوع (محدوده)", 420, 8, 100);
  category = PlaceControl<TRadioGroup>(owner, parent, "rg_Category", 120, 2, 290, 46);
  category->SetColumns(3);
  for (const char* c : kAipCategories)
    category->Items()->Add(u8(c));
  category->SetItemIndex(0);
  condsActive =
      PlaceCaptioned<TCheckBox>(owner, parent, "cb_CondsActive", "يكي از اجزاء (برحسب شرايط زير)", 220, 54, 300);
}

void LoadCondCategory(const TDOMNode& root, TRadioGroup* category, TCheckBox* condsActive) {
  const int c = root.isNull() ? 0 : GetXMLAttrInt(root, QStringLiteral("Category"));
  // Any number outside the three buttons, such as 5 or -1, falls back to the first category.
  category->SetItemIndex(c >= 0 && c < category->Items()->Count() ? c : 0);
  condsActive->SetChecked(!root.isNull() && GetXMLAttrBool(root, QStringLiteral("CondsActive")));
}

void SaveCondCategory(TDOMNode& root, const TRadioGroup* category, const TCheckBox* condsActive) {
  // Category and CondsActive are written even at their defaults, unlike the conditions on the
  // sheets. A radio group without a selection has index -1 and is stored as 0.
  root.setAttribute(QStringLiteral("Category"), std::max(category->ItemIndex(), 0));
  root.setAttribute(QStringLiteral("CondsActive"), condsActive->Checked() ? 1 : 0);
}

// Lenient on purpose of loading: "3,,x, 7" gives 3 and 7, as empty parts are skipped and parts
// that are not numbers are dropped. Order and duplicates are kept.
QList<int> ParseKindKeys(const QString& text) {
  QList<int> keys;
  for (const QString& part : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
    bool ok = false;
    const int key = part.trimmed().toInt(&ok);
    if (ok)
      keys << key;
  }
  return keys;
}

// The whole name must match, including case and the trailing underscore. A field that is not
// listed here gets its page disabled and its conditions removed on save.
bool IsAggedInvCondField(const QString& name) {
  static const char* const fields[] = {
      "itr_DebAmount_",      "itr_CreAmount_",      "itr_DebPosAmount_", "itr_CrePosAmount_", "itr_DebPrice_",
      "itr_CrePrice_",       "itr_DebPosPrice_",    "itr_CrePosPrice_",  "itr_DebSUAmount_",  "itr_CreSUAmount_",
      "itr_DebPosSUAmount_", "itr_CrePosSUAmount_", "itr_DebInHand_",    "itr_CreInHand_",    "itr_DebPosInHand_",
      "itr_CrePosInHand_",   "itr_RcvInDev_",       "itr_ExtInDev_",     "itr_DebInDev_",     "itr_CreInDev_",
      "itr_DebPosInDev_",    "itr_CrePosInDev_"};
  for (const char* f : fields)
    if (name == QLatin1String(f))
      return true;
  return false;
}

bool IsPatCondField(const QString& name) { return name.endsWith(QLatin1String("Pat"), Qt::CaseSensitive); }

// Leaves the document without a root, which the pages load as "no conditions". A null document is
// accepted here, but not by ResetCondDocument.
void ClearCondDocument(TDOMDocument* document) {
  if (!document)
    return;
  const TDOMNode root = document->documentElement();
  if (!root.isNull())
    document->node().removeChild(root);
}

void ResetCondDocument(TDOMDocument* document) {
  // Starting from an empty root matters because the savers skip defaults. Without it, an
  // InvArtClasses value from an earlier save would remain after the user ticked every class again.
  document->loadXML(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r<_VQXML/>"));
}

// ---- the sheets ----

TAggedInvArtsParamsFrame::TAggedInvArtsParamsFrame(TComponent* owner) : TFrame(owner) {
  SetBounds(0, 0, 520, 330);
  PlaceCaptioned<TLabel>(this, this, "lbl_InvArtClasses", "کلاس برگهها", 400, 4, 110);
  clb_InvArtClasses = PlaceCondList(this, this, "clb_InvArtClasses", 370, 24, 140, 150, {});
  for (const char* c : kAipClasses)
    clb_InvArtClasses->Items()->Add(u8(c));
  PlaceCaptioned<TLabel>(this, this, "lbl_ArtKinds", "انواع برگه", 200, 4, 160);
  clb_ArtKinds = PlaceCondList(this, this, "clb_ArtKinds", 160, 24, 200, 150, {});
  cb_AllArtKinds = PlaceCaptioned<TCheckBox>(this, this, "cb_AllArtKinds", "تمام انواع", 10, 24, 140);
  cb_AllRcvArtKinds = PlaceCaptioned<TCheckBox>(this, this, "cb_AllRcvArtKinds", "تمام انواع ورود", 10, 50, 140);
  cb_AllExtArtKinds = PlaceCaptioned<TCheckBox>(this, this, "cb_AllExtArtKinds", "تمام انواع خروج", 10, 76, 140);
  cb_AllArtKinds->OnClick = [this](TObject* s) { cb_AllArtKindsClick(s); };
  cb_AllRcvArtKinds->OnClick = [this](TObject* s) { cb_AllRcvArtKindsClick(s); };
  cb_AllExtArtKinds->OnClick = [this](TObject* s) { cb_AllExtArtKindsClick(s); };

  PlaceCondDates(this, this, 184, edt_StDate, edt_EndDate);
  PlaceCondChoice(this, this, 218, {"rb_AllDepts", "تمام بخش ها", "rb_SingleDept", "يک بخش خاص", "cb_Depts"},
                  rb_AllDepts, rb_SingleDept, cb_Depts, [this] { rb_DeptsClick(nullptr); });
  PlaceCaptioned<TLabel>(this, this, "lbl_ArtStateAcc", "وضعيت اسناد", 400, 250, 110);
  clb_ArtStateAcc = PlaceCondList(this, this, "clb_ArtStateAcc", 280, 250, 110, 76, {});
  for (const char* s : kAipStates)
    clb_ArtStateAcc->Items()->Add(u8(s));

  // From here on the controls get the same defaults that LoadConds gives for a null root, so the
  // sheet is usable before anything is loaded.
  for (int i = 0; i < clb_InvArtClasses->Items()->Count(); ++i)
    clb_InvArtClasses->SetChecked(i, true);
  // The list has to be filled before the loop below, which ticks whatever items it finds.
  TInvVQParams::FillArtKindList(*clb_ArtKinds->Items(), 0);
  for (int i = 0; i < clb_ArtKinds->Items()->Count(); ++i)
    clb_ArtKinds->SetChecked(i, true);
  cb_AllArtKinds->SetChecked(true);
  if (TAccCltApp* a = AccCltApp())
    a->FillDeptCombo(cb_Depts, 0);
  // No department is preselected, so choosing "single department" forces a deliberate pick.
  cb_Depts->SetItemIndex(-1);
  // Bit i of DefaultArtStates decides the tick of state i.
  for (int i = 0; i < 4; ++i)
    clb_ArtStateAcc->SetChecked(i, DefaultArtStates & (1 << i));
  // A final voucher is never a choice of its own.
  clb_ArtStateAcc->SetItemEnabled(3, false);
  rb_DeptsClick(nullptr);
}

// The tick boxes only push their state to the list. Ticking single kinds or loading conditions
// does not update the boxes.
void TAggedInvArtsParamsFrame::cb_AllArtKindsClick(TObject*) {
  for (int i = 0; i < clb_ArtKinds->Items()->Count(); ++i)
    clb_ArtKinds->SetChecked(i, cb_AllArtKinds->Checked());
}

// Kinds are recognised by the start of their caption, so this relies on the list's captions
// beginning with the arrow texts from TInvVQParams. Other items keep their ticks.
void TAggedInvArtsParamsFrame::checkKindsWithPrefix(const QString& prefix, bool checked) {
  for (int i = 0; i < clb_ArtKinds->Items()->Count(); ++i)
    if (clb_ArtKinds->Items()->Strings(i).startsWith(prefix))
      clb_ArtKinds->SetChecked(i, checked);
}

void TAggedInvArtsParamsFrame::cb_AllRcvArtKindsClick(TObject*) {
  checkKindsWithPrefix(TInvVQParams::BackArrowText(), cb_AllRcvArtKinds->Checked());
}

void TAggedInvArtsParamsFrame::cb_AllExtArtKindsClick(TObject*) {
  checkKindsWithPrefix(TInvVQParams::ForwardArrowText(), cb_AllExtArtKinds->Checked());
}

// The combo needs both an active sheet and the single choice. The sender is ignored, so the code
// also calls this with nullptr whenever either of the two may have changed.
void TAggedInvArtsParamsFrame::rb_DeptsClick(TObject*) { cb_Depts->SetEnabled(active_ && rb_SingleDept->Checked()); }

void TAggedInvArtsParamsFrame::SetActive(bool active) {
  active_ = active;
  EnableControlTree(this, active);
  // These two exceptions must follow the switch over the whole tree, which makes no distinction
  // for the final state or the department combo.
  clb_ArtStateAcc->SetItemEnabled(3, false);
  rb_DeptsClick(nullptr);
}

void TAggedInvArtsParamsFrame::LoadConds(const TDOMNode& root) {
  TickCondList(clb_InvArtClasses, root, "InvArtClasses", AllInvArtClasses);
  LoadCondKinds(clb_ArtKinds, root, "InvArtKinds");
  TickCondList(clb_ArtStateAcc, root, "ArtStates", DefaultArtStates);
  LoadCondDates(root, edt_StDate, edt_EndDate);
  LoadCondChoice(root, "SingleDept", "DeptNum", rb_AllDepts, rb_SingleDept, cb_Depts);
  // The radio buttons have just been set from the document, so the combo's enabled state is worked
  // out again.
  rb_DeptsClick(nullptr);
}

void TAggedInvArtsParamsFrame::Validate() const {
  // An inactive sheet writes nothing, so its contents must not block saving.
  if (!active_)
    return;
  // An empty set would be stored as 0 and come back as all classes, the opposite of what was
  // ticked. The kinds and the states below are refused for the same reason.
  if (CondCheckedMask(clb_InvArtClasses) == 0)
    throw Exception(u8(SAggNoArtClasses));
  if (!AnyCondChecked(clb_ArtKinds))
    throw Exception(u8(SAggNoArtKinds));
  if (CondCheckedMask(clb_ArtStateAcc) == 0)
    throw Exception(u8(SAggNoArtStates));
  if (CondDatesReversed(edt_StDate, edt_EndDate))
    throw Exception(u8(SAggBadDates));
  // One department without a choice would store no department at all.
  if (rb_SingleDept->Checked() && cb_Depts->ItemIndex() < 0)
    throw Exception(u8(SAggNoDept));
}

void TAggedInvArtsParamsFrame::SaveConds(TDOMNode& root) {
  if (!active_)
    return;
  // Checked here too, so that a sheet saved on its own throws before it has written any attribute.
  Validate();
  const int classes = CondCheckedMask(clb_InvArtClasses);
  // The full set is left out; TickCondList restores it from the missing attribute. The states
  // further down work the same way with their default set.
  if (classes != AllInvArtClasses)
    root.setAttribute(QStringLiteral("InvArtClasses"), classes);
  SaveCondKinds(root, "InvArtKinds", clb_ArtKinds);
  SaveCondDates(root, edt_StDate, edt_EndDate);
  SaveCondChoice(root, "SingleDept", "DeptNum", rb_SingleDept, cb_Depts);
  const int states = CondCheckedMask(clb_ArtStateAcc);
  if (states != DefaultArtStates)
    root.setAttribute(QStringLiteral("ArtStates"), states);
}

// ---- the lines ----

TAggedInvTransParamsFrame::TAggedInvTransParamsFrame(TComponent* owner) : TFrame(owner) {
  SetBounds(0, 0, 520, 330);
  const struct {
    const char* name;
    const char* caption;
    int left;
  } heads[] = {
      {"lbl_Range", "محدوده كد", 420}, {"lbl_From", "از", 300}, {"lbl_To", "تا", 180}, {"lbl_Pat", "با الگوي", 60}};
  for (const auto& h : heads)
    PlaceCaptioned<TLabel>(this, this, h.name, h.caption, h.left, 4, 80);
  // The pairs are kept in codes_ for LoadConds and SaveConds, while the separate members serve the
  // range checks.
  codes_ = PlaceMatICCondCodes(this, this, 28, edt_MatStCode, edt_MatEndCode, edt_MatCodePat, edt_ICStCode,
                               edt_ICEndCode, edt_ICCodePat);
  btn_TransKinds = PlaceCaptioned<TButton>(this, this, "btn_TransKinds", "ا&نواع رخداد", 380, 100, 130);
  btn_TransKinds->OnClick = [this](TObject* s) { btn_TransKindsClick(s); };
  clb_BatchCtrl = PlaceCondList(this, this, "clb_BatchCtrl", 380, 134, 130, 50, {kAipBatchItems[0], kAipBatchItems[1]});
  PlaceCaptioned<TLabel>(this, this, "lbl_BatchCodes", "محدوده كد بچ از", 250, 136, 120);
  edt_BatchStCode = PlaceCondCode(this, this, "edt_BatchStCode", 130, 134, false, PickCondBatchCode);
  PlaceCaptioned<TLabel>(this, this, "lbl_BatchEndCode", "تا", 100, 136, 24);
  edt_BatchEndCode = PlaceCondCode(this, this, "edt_BatchEndCode", 10, 134, false, PickCondBatchCode);
  PlaceCondChoice(this, this, 198, {"rb_AllStocks", "تمام انبارها", "rb_SingleStock", "فقط انبار", "cb_Stocks"},
                  rb_AllStocks, rb_SingleStock, cb_Stocks, [this] { rb_StocksClick(nullptr); });

  for (int i = 0; i < 2; ++i)
    clb_BatchCtrl->SetChecked(i, true);
  // Without the stock data module the combo is not filled, and "single stock" cannot pass
  // Validate.
  if (StocksDD_DM)
    StocksDD_DM->FillStockCombo(cb_Stocks, 0);
  cb_Stocks->SetItemIndex(-1);
  rb_StocksClick(nullptr);
}

void TAggedInvTransParamsFrame::btn_TransKindsClick(TObject*) {
  // The dialog edits a copy, so cancelling leaves the chosen kinds as they were.
  uint64_t kinds = TransKinds;
  if (ExecInvTransKindsDlg(kinds, InvTransKindsAll, 0))
    TransKinds = kinds;
}

void TAggedInvTransParamsFrame::rb_StocksClick(TObject*) {
  cb_Stocks->SetEnabled(active_ && rb_SingleStock->Checked());
}

void TAggedInvTransParamsFrame::SetActive(bool active) {
  active_ = active;
  EnableControlTree(this, active);
  rb_StocksClick(nullptr);
}

void TAggedInvTransParamsFrame::LoadConds(const TDOMNode& root) {
  LoadCondCodes(root, codes_);
  // 0 or none is every kind; bits above the last kind mean nothing.
  const uint64_t kinds = root.isNull() ? 0 : uint64_t(GetXMLAttrInt64(root, QStringLiteral("InvTransKinds")));
  // Unknown bits are masked off before the test for zero, so a stored value made up only of such
  // bits also turns into every kind.
  TransKinds = (kinds & AllInvTransKinds) ? (kinds & AllInvTransKinds) : AllInvTransKinds;
  TickCondList(clb_BatchCtrl, root, "BatchCtrl", 3);
  const int st = root.isNull() ? 0 : GetXMLAttrInt(root, QStringLiteral("BatchStCode"));
  const int end = root.isNull() ? 0 : GetXMLAttrInt(root, QStringLiteral("BatchEndCode"));
  // 0 means no limit and is shown as an empty edit, not as the digit 0.
  edt_BatchStCode->SetCode(st ? QString::number(st) : QString());
  edt_BatchEndCode->SetCode(end ? QString::number(end) : QString());
  LoadCondChoice(root, "SingleStock", "StockKey", rb_AllStocks, rb_SingleStock, cb_Stocks);
  rb_StocksClick(nullptr);
}

void TAggedInvTransParamsFrame::Validate() const {
  if (!active_)
    return;
  if (CondCodesReversed(edt_MatStCode, edt_MatEndCode))
    throw Exception(u8(SAggBadMatCodes));
  if (CondCodesReversed(edt_ICStCode, edt_ICEndCode))
    throw Exception(u8(SAggBadICCodes));
  if ((TransKinds & AllInvTransKinds) == 0)
    throw Exception(u8(SAggNoTransKinds));
  if (CondCheckedMask(clb_BatchCtrl) == 0)
    throw Exception(FormatV(u8(SAggNoneOfTwo), u8(kAipBatchItems[0]), u8(kAipBatchItems[1])));
  // Unlike the material and centre codes, batch codes compare as numbers, so 9 to 10 is a valid
  // range. A 0 on either side leaves that side open.
  const int st = CondBatchCode(edt_BatchStCode), end = CondBatchCode(edt_BatchEndCode);
  if (st != 0 && end != 0 && end < st)
    throw Exception(u8(SAggBadBatchCodes));
  if (rb_SingleStock->Checked() && cb_Stocks->ItemIndex() < 0)
    throw Exception(u8(SAggNoStock));
}

void TAggedInvTransParamsFrame::SaveConds(TDOMNode& root) {
  if (!active_)
    return;
  Validate();
  SaveCondCodes(root, codes_);
  const int batches = CondCheckedMask(clb_BatchCtrl);
  // 3 is both items ticked, the default that TickCondList assumes in LoadConds.
  if (batches != 3)
    root.setAttribute(QStringLiteral("BatchCtrl"), batches);
  if (const int st = CondBatchCode(edt_BatchStCode))
    root.setAttribute(QStringLiteral("BatchStCode"), st);
  if (const int end = CondBatchCode(edt_BatchEndCode))
    root.setAttribute(QStringLiteral("BatchEndCode"), end);
  SaveCondChoice(root, "SingleStock", "StockKey", rb_SingleStock, cb_Stocks);
  const uint64_t kinds = TransKinds & AllInvTransKinds;
  // The kinds form a 64-bit set, so they are written as decimal text and read back through
  // GetXMLAttrInt64. The complete set is left out.
  if (kinds != AllInvTransKinds)
    root.setAttribute(QStringLiteral("InvTransKinds"), QString::number(qulonglong(kinds)));
}

// ---- the account and details ----

TAggedInvAccDetsParamsFrame::TAggedInvAccDetsParamsFrame(TComponent* owner) : TFrame(owner) {
  SetBounds(0, 0, 520, 330);
  const struct {
    const char* name;
    const char* caption;
    int left;
  } heads[] = {
      {"lbl_Range", "محدوده كد", 420}, {"lbl_From", "از", 300}, {"lbl_To", "تا", 180}, {"lbl_Pat", "با الگوي", 60}};
  for (const auto& h : heads)
    PlaceCaptioned<TLabel>(this, this, h.name, h.caption, h.left, 4, 80);
  // Row 0 is the account and rows 1 to 5 are the details. Each row is 40 lower than the last, so
  // row 2 sits at 30 + 80 = 110.
  for (int row = 0; row < 6; ++row) {
    const int top = 30 + row * 40;
    auto* label = PlaceControl<TLabel>(this, this, QStringLiteral("lbl_%1").arg(aipRowName(row)), 420, top + 3, 80, 20);
    label->SetCaption(row == 0 ? u8("حساب") : u8("تفصيلي %1").arg(row));
    // Column c selects the array, the name part and the position together: 0, 1 and 2 land at 290,
    // 170 and 50. The order of both tables must therefore agree.
    std::array<TZfdCodeEdit*, 6>* edits[] = {&StCodes, &EndCodes, &CodePats};
    const char* parts[] = {"StCode", "EndCode", "CodePat"};
    for (int c = 0; c < 3; ++c) {
      std::function<void(TZfdCodeEdit*)> pick;
      if (c < 2)
        pick = [row](TZfdCodeEdit* e) {
          // The application object is looked up at the moment of the click, and without one the
          // button does nothing. Row 0 selects an account, every other row a detail.
          TOrvaCltApp* app = OrvaCltApp();
          if (!app)
            return;
          QString code = e->GetCode();
          int key = -1;
          if (row == 0 ? app->SelectAcc(0, -1, code, key) : app->SelectDet(0, -1, code, key))
            e->SetCode(code);
        };
      // Gives names such as edt_Det2EndCode. The Latin-1 buffer made from it below lives only
      // until the PlaceCondCode call ends.
      const QString name = QStringLiteral("edt_%1%2").arg(aipRowName(row), QLatin1String(parts[c]));
      (*edits[c])[size_t(row)] =
          PlaceCondCode(this, this, name.toLatin1().constData(), 290 - c * 120, top, c == 2, pick);
    }
  }
}

void TAggedInvAccDetsParamsFrame::SetActive(bool active) {
  active_ = active;
  // Switching the direct children is enough here, as this sheet has no combo or list item that
  // needs its own rule afterwards.
  for (int i = 0; i < ControlCount(); ++i)
    Controls(i)->SetEnabled(active);
}

void TAggedInvAccDetsParamsFrame::LoadConds(const TDOMNode& root) {
  for (int row = 0; row < 6; ++row) {
    // A null root empties all the edits, since CondText answers it with empty text.
    StCodes[size_t(row)]->SetCode(CondText(root, aipRowName(row) + QLatin1String("StCode")));
    EndCodes[size_t(row)]->SetCode(CondText(root, aipRowName(row) + QLatin1String("EndCode")));
    CodePats[size_t(row)]->SetCode(CondText(root, aipRowName(row) + QLatin1String("CodePat")));
  }
}

void TAggedInvAccDetsParamsFrame::Validate() const {
  if (!active_)
    return;
  for (int row = 0; row < 6; ++row) {
    const QString st = StCodes[size_t(row)]->GetCode(), end = EndCodes[size_t(row)]->GetCode();
    // A text comparison again; a range that is open on one side or has equal ends passes. The
    // first reversed row stops the save, and for a detail the message carries its number.
    if (st.isEmpty() || end.isEmpty() || st <= end)
      continue;
    if (row == 0)
      throw Exception(u8(SAggBadAccCodes));
    throw Exception(FormatV(u8(SAggBadDetCodes), row));
  }
}

void TAggedInvAccDetsParamsFrame::SaveConds(TDOMNode& root) {
  if (!active_)
    return;
  Validate();
  for (int row = 0; row < 6; ++row) {
    SetCondText(root, aipRowName(row) + QLatin1String("StCode"), StCodes[size_t(row)]->GetCode());
    SetCondText(root, aipRowName(row) + QLatin1String("EndCode"), EndCodes[size_t(row)]->GetCode());
    SetCondText(root, aipRowName(row) + QLatin1String("CodePat"), CodePats[size_t(row)]->GetCode());
  }
}

// ---- the page ----

TceAggedInvParamsFrame::TceAggedInvParamsFrame(TComponent* owner, TCompEditDlg* editor) : TceFrame(owner, editor) {
  // The tab control fills the frame, and each tab gets one sheet. The sheets build their own
  // controls and defaults in their constructors.
  SetBounds(0, 0, 530, 400);
  pc_Conds = PlaceControl<TPageControl>(this, this, "pc_Conds", 0, 0, 530, 400);
  pc_Conds->SetAlign(alClient);
  ts_Arts = AddPage(this, pc_Conds, "ts_Arts", "برگهها");
  ts_Transes = AddPage(this, pc_Conds, "ts_Transes", "رخدادها");
  ts_AccDets = AddPage(this, pc_Conds, "ts_AccDets", "حساب و تفصيليها");
  ArtsFrame = FillPage<TAggedInvArtsParamsFrame>(this, ts_Arts, "AggedInvArtsParamsFrame");
  TransFrame = FillPage<TAggedInvTransParamsFrame>(this, ts_Transes, "AggedInvTransParamsFrame");
  AccDetsFrame = FillPage<TAggedInvAccDetsParamsFrame>(this, ts_AccDets, "AggedInvAccDetsParamsFrame");
}

bool TceAggedInvParamsFrame::TakesConditions(const QString& fieldName) const { return IsAggedInvCondField(fieldName); }

void TceAggedInvParamsFrame::SetActive(bool active) {
  active_ = active;
  ArtsFrame->SetActive(active);
  TransFrame->SetActive(active);
  AccDetsFrame->SetActive(active);
}

void TceAggedInvParamsFrame::LoadFromComponent(TDOMDocument* document, TPersistent* component) {
  // Without a component the page keeps the active state it already had.
  if (component)
    SetActive(TakesConditions(BoundFieldName(component)));
  const TDOMNode root = document ? document->documentElement() : TDOMNode();
  // A document with any other root is treated as having no conditions, so the sheets show their
  // defaults instead of reading foreign attributes.
  const bool ours = !root.isNull() && root.nodeName() == QLatin1String("_VQXML");
  ArtsFrame->LoadConds(ours ? root : TDOMNode());
  TransFrame->LoadConds(ours ? root : TDOMNode());
  AccDetsFrame->LoadConds(ours ? root : TDOMNode());
}

void TceAggedInvParamsFrame::writeConds(TDOMDocument* document) {
  // Every frame checks before the document changes: a refusal keeps it.
  ArtsFrame->Validate();
  TransFrame->Validate();
  AccDetsFrame->Validate();
  ResetCondDocument(document);
  // The root must be fetched after the reset, because loading the new text replaces the document
  // element. All three sheets write to this one node.
  TDOMNode root = document->documentElement();
  ArtsFrame->SaveConds(root);
  TransFrame->SaveConds(root);
  AccDetsFrame->SaveConds(root);
}

void TceAggedInvParamsFrame::SaveToComponent(TDOMDocument* document, TPersistent*) {
  if (!document)
    return;
  if (!active_) {
    // A field that takes no conditions must not keep old ones, so the root is removed instead of
    // being left as it was.
    ClearCondDocument(document);
    return;
  }
  writeConds(document);
}

// ---- the balance's page ----

TceInvBalParamsFrame::TceInvBalParamsFrame(TComponent* owner, TCompEditDlg* editor)
    : TceAggedInvParamsFrame(owner, editor) {
  // The panel takes the top 84 units, and the tab control built by the base constructor fills the
  // rest.
  auto* top = PlaceControl<TPanel>(this, this, "pnl_Category", 0, 0, 530, 84);
  top->SetBevelOuter(bvNone);
  top->SetAlign(alTop);
  PlaceCondCategory(this, top, lbl_Category, rg_Category, cb_CondsActive);
  cb_CondsActive->OnClick = [this](TObject* s) { cb_CondsActiveClick(s); };
  // The sheets already exist from the base constructor. As the tick box starts from its own state,
  // this brings them in line with it.
  SetActive(active_);
}

bool TceInvBalParamsFrame::TakesConditions(const QString& fieldName) const { return IsPatCondField(fieldName); }

// The category controls follow the field alone, while the sheets also need the tick box. Sheets
// switched off here skip both checking and saving, so their contents can neither stop a save nor
// reach the document.
void TceInvBalParamsFrame::SetActive(bool active) {
  active_ = active;
  for (TControl* c : {static_cast<TControl*>(lbl_Category), static_cast<TControl*>(rg_Category),
                      static_cast<TControl*>(cb_CondsActive)})
    c->SetEnabled(active);
  const bool frames = active && cb_CondsActive->Checked();
  ArtsFrame->SetActive(frames);
  TransFrame->SetActive(frames);
  AccDetsFrame->SetActive(frames);
}

// The page's own state does not change; passing it again makes SetActive read the new tick.
void TceInvBalParamsFrame::cb_CondsActiveClick(TObject*) { SetActive(active_); }

void TceInvBalParamsFrame::LoadFromComponent(TDOMDocument* document, TPersistent* component) {
  TceAggedInvParamsFrame::LoadFromComponent(document, component);
  const TDOMNode root = document ? document->documentElement() : TDOMNode();
  const bool ours = !root.isNull() && root.nodeName() == QLatin1String("_VQXML");
  LoadCondCategory(ours ? root : TDOMNode(), rg_Category, cb_CondsActive);
  // The base load switched the sheets by the tick box's previous state. Now that the box has been
  // loaded, the switch has to be repeated.
  SetActive(active_);
}

void TceInvBalParamsFrame::SaveToComponent(TDOMDocument* document, TPersistent*) {
  if (!document)
    return;
  if (!active_) {
    ClearCondDocument(document);
    return;
  }
  // With the box unticked the sheets' conditions are dropped, and the root ends up with only
  // Category and CondsActive = 0. With it ticked, a refused sheet throws before the document
  // changes.
  if (cb_CondsActive->Checked())
    writeConds(document);
  else
    ResetCondDocument(document);
  // Both branches have replaced the root, so it is read only now. The category goes in last,
  // because a reset after it would wipe it out.
  TDOMNode root = document->documentElement();
  SaveCondCategory(root, rg_Category, cb_CondsActive);
}
