/*
 * Lets the user pick payroll fields in two modal dialogs, a searchable list and a tree, which
 * share the caller's parameters and result list. In the list chooser a timer compares the current
 * filters with the last ones and starts a thread that runs WFieldSearch over the candidates; the
 * matches return to the main thread through Synchronize. The thread reads cands_ and params_
 * directly, so waitForSearch must come before either is changed. The tree chooser filters while it
 * builds the tree and then searches the nodes by caption. Accepted picks are written straight to
 * the caller's list.
 */
#include "payroll/definitions/ui/WFieldSelDlg.h"

#include "client/AccHU.h"
#include "client/TextFilters.h"
#include "client/ui/ControlRoutines.h"
#include "client/ui/MessageDlg.h"
#include "controls/ZfdCheckListBox.h"
#include "payroll/language/WFieldDef.h"
#include "payroll/runtime/ui/WDDMngr.h"
#include "payroll/runtime/ui/WDataSetDef.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/Strings.h"
#include "ui/framework/DialogBuild.h"

#include <QSet>
#include <algorithm>

VIVUR_DEFINE_CLASS(TWFieldSelDlg, TForm, nullptr, [](TClassBuilder<TWFieldSelDlg>&) {})
VIVUR_DEFINE_CLASS(TWFieldSelTreeDlg, TForm, nullptr, [](TClassBuilder<TWFieldSelTreeDlg>&) {})

namespace {

QString wfs(const char* s) { return QString::fromUtf8(s); }

// Categories run from 0 to 14 and data types from 0 to 13, each number serving as a bit position
// in an unsigned set. A new category needs a caption row and an entry in categoriesOfKind as well.
constexpr int kWfsCategoryCount = 15, kWfsDataTypeCount = 14;
constexpr quint16 kWfsUp = 38, kWfsDown = 40, kWfsEnter = 13;

// The function-local static is built on first use, so an editor can be registered from another
// unit's static initialisation without depending on the order of the units.
TWOtherPrgEditor& otherPrgEditor() {
  static TWOtherPrgEditor editor;
  return editor;
}

// The range test comes before the shift because shifting a 32-bit value by a negative count or by
// 32 and more is undefined. Such a number simply counts as not in the set.
bool wfsHasBit(unsigned set, int n) { return n >= 0 && n < 32 && (set & (1u << n)) != 0; }

int fixKindOfDef(const TWFieldDef* d) {
  const auto* f = dynamic_cast<const TWFixFieldDef*>(d);
  return f ? f->Kind : 0;
}

const TWMainFieldDef* mainDefOf(const TWFieldDef* d) { return dynamic_cast<const TWMainFieldDef*>(d); }

// The record kind's categories (rule of the offered groups).
unsigned categoriesOfKind(int kind, bool fieldsOnly, bool simplifiedFix) {
  // Turns category numbers into a set: {8, 9} becomes 256 + 512 = 768.
  auto bits = [](std::initializer_list<int> cats) {
    unsigned s = 0;
    for (int c : cats)
      s |= 1u << c;
    return s;
  };
  switch (kind) {
    case wrkFix: return fieldsOnly ? bits({1}) : simplifiedFix ? bits({0}) : bits({0, 1});
    case wrkWR: return bits({2});
    case wrkMain: return fieldsOnly ? bits({4}) : bits({3, 4});
    case wrkMainDiff: return bits({5});
    case wrkMainOther: return bits({6});
    case wrkMainRef: return bits({7});
    case wrkTrans: return fieldsOnly ? bits({9}) : bits({8, 9});
    case wrkBPInf: return fieldsOnly ? bits({11}) : bits({10, 11});
    case wrkBPWRInf: return fieldsOnly ? bits({13}) : bits({12, 13});
    case wrkVar: return bits({14});
    default: return 0;
  }
}

// The text the searches compare: upper-cased, keheh and yeh as kaf and yeh.
QString wfsFold(const QString& s) { return ArabicizeKafYeh(s).toUpper(); }

bool wfsMatch(const QString& text, const QString& mask) {
  return MatchWildcard(text, mask, QLatin1Char('?'), QLatin1Char('*'));
}

// A main-salary record kind whose fields have main kinds and references.
bool wfsMainKinds(int g) { return g >= wrkMain && g <= wrkMainRef; }

}  // namespace

void SetWOtherPrgEditor(TWOtherPrgEditor editor) { otherPrgEditor() = std::move(editor); }

// Gathers the categories of the record kinds in the manager's groups. The base group is added even
// when the group mask lacks it, and a request for detail falls back to the master's groups when
// there is no detail definition. Without a manager nothing is offered.
unsigned WFieldSelCategories(const TWFSParams& p) {
  if (!p.Mngr)
    return 0;
  const TWDDParams& mp = p.Mngr->Params();
  const bool detail = p.Detail && p.Mngr->EffDetDSD();
  const int base = detail ? mp.DetBaseGroup : mp.MstBaseGroup;
  const unsigned groups = (detail ? mp.DetGroups : mp.MstGroups) | (1u << base);
  unsigned out = 0;
  for (int kind = 1; kind <= wrkVar; ++kind)
    if (groups & (1u << kind))
      out |= categoriesOfKind(kind, p.Mngr->IsFieldsOnly(), mp.SimplifiedFix);
  return out;
}

// Second and Only may be null. A null Only gives an empty caption in fields-only mode, and a null
// Second leaves First to stand alone; otherwise the two are joined with a dash. Category 14, for
// instance, reads the same in both modes.
QString WFieldCategoryCaption(int category, bool fieldsOnly, bool plain) {
  struct TCaption {
    const char *First, *Second, *Only;
  };
  static const TCaption captions[kWfsCategoryCount] = {
      {"مشخصات پايه پرسنلي", "فيلدهاي ثابت", nullptr},
      {"مشخصات پايه پرسنلي", "فيلدهاي قابل تعريف", "مشخصات پايه پرسنلي"},
      {"اطلاعات متغير ماهانه - فيلدهاي قابل تعريف", nullptr, "اطلاعات متغير ماهانه"},
      {"اطلاعات اصلي حقوق", "فيلدهاي ثابت", nullptr},
      {"اطلاعات اصلي حقوق", "فيلدهاي قابل تعريف - آخرين حقوق ثبت شده", "اطلاعات اصلي حقوق - آخرين حقوق ثبت شده"},
      {"اطلاعات اصلي حقوق", "فيلدهاي قابل تعريف - تفاوت ناشي از معوقه", "اطلاعات اصلي حقوق - تفاوت ناشي از معوقه"},
      {"اطلاعات اصلي حقوق", "فيلدهاي قابل تعريف - وضعيت پيش از معوقه", "اطلاعات اصلي حقوق - وضعيت پيش از معوقه"},
      {"اطلاعات اصلي حقوق", "فيلدهاي قابل تعريف - وضعيت دلخواه", "اطلاعات اصلي حقوق - وضعيت دلخواه"},
      {"رخداد", "فيلدهاي ثابت", nullptr},
      {"رخداد", "فيلدهاي قابل تعريف", "رخداد"},
      {"سوابق اجراي معوقه", "فيلدهاي ثابت", nullptr},
      {"سوابق اجراي معوقه", "فيلدهاي قابل تعريف", "سوابق اجراي معوقه"},
      {"کاربرگ معوقه", "فيلدهاي ثابت", nullptr},
      {"کاربرگ معوقه", "فيلدهاي قابل تعريف", "کاربرگ معوقه"},
      {"متغيرهاي برنامه", nullptr, "متغيرهاي برنامه"},
  };
  if (category < 0 || category >= kWfsCategoryCount)
    return QString();
  // Tested ahead of the table, so the plain caption wins in fields-only mode too.
  if (category == 7 && plain)
    return wfs("اطلاعات اصلي حقوق");
  const TCaption& c = captions[category];
  if (fieldsOnly)
    return c.Only ? wfs(c.Only) : QString();
  if (!c.Second)
    return wfs(c.First);
  return FormatV(QStringLiteral("%s - %s"), wfs(c.First), wfs(c.Second));
}

// Decides whether one field passes a filter snapshot, going from the category to the data type,
// then to the kinds that matter for its group, and last to the determinant group. It reads no
// controls, which is what lets the search thread call it.
bool WFieldSelAccepts(const TWDDField* f, const TWFieldSrchSnapshot& s, int enumGroupKey, bool fieldsOnly) {
  // The row-order column goes with any ticked category: none ticked, the
  // list is empty.
  if (f->Kind() == dfkOrder)
    return !fieldsOnly && s.Categories != 0;
  if (!wfsHasBit(s.Categories, TWFSParams::FieldCategory(f)))
    return false;
  // A column without a field definition has no data type or kind to test, so its category settles
  // the matter.
  const TWFieldDef* d = f->FieldDef;
  if (!d)
    return true;
  if (!wfsHasBit(s.DataTypes, d->DataType))
    return false;
  if (f->Group == wrkFix && !wfsHasBit(s.FixKinds, fixKindOfDef(d)))
    return false;
  // The kind tests apply to fields whose definition really is a main one; a different definition
  // in these groups passes on category and type.
  if (wfsMainKinds(f->Group))
    if (const TWMainFieldDef* m = mainDefOf(d))
      if (!wfsHasBit(s.MainKinds, m->Kind) || !wfsHasBit(s.MainRefKinds, m->RefKind))
        return false;
  // Group key 0 means no restriction. Any other value lets through determinant fields of that very
  // group and nothing else.
  return enumGroupKey == 0 || (d->DataType == wdtEnum && d->EnumGroupKey == enumGroupKey);
}

std::vector<TWFieldCand> WFieldSearch(const std::vector<TWFieldCand>& cands, const QString& text,
                                      const std::function<bool(const TWFieldCand&)>& accepted) {
  // Results are ordered by how closely they match: each pass is looser than the one before and
  // adds captions not yet taken. For the text "ab cd" the masks are "AB CD", "AB CD*", "*AB CD*"
  // and "*AB*CD*", and the last pass wants "*AB*" and "*CD*" in any order. An asterisk or question
  // mark typed by the user acts as a wildcard.
  std::vector<TWFieldCand> found;
  QSet<QString> taken;
  auto pass = [&](const std::function<bool(const QString&)>& matches) {
    for (const TWFieldCand& c : cands) {
      // A caption is listed once, so among candidates with equal captions the first accepted one
      // wins. Candidates not yet taken are put to the filter again in each pass, hence accepted
      // must give the same answer throughout a search.
      if (taken.contains(c.Caption) || !accepted(c))
        continue;
      if (matches(wfsFold(c.Caption))) {
        taken.insert(c.Caption);
        found.push_back(c);
      }
    }
  };
  // With no text a single pass lists the accepted candidates in their own order.
  if (text.isEmpty()) {
    pass([](const QString&) { return true; });
    return found;
  }
  const QString t = wfsFold(text);
  const QString star(QLatin1Char('*'));
  pass([&](const QString& c) { return wfsMatch(c, t); });
  pass([&](const QString& c) { return wfsMatch(c, t + star); });
  pass([&](const QString& c) { return wfsMatch(c, star + t + star); });
  QString blanks = t;
  blanks.replace(QLatin1Char(' '), QLatin1Char('*'));
  pass([&](const QString& c) { return wfsMatch(c, star + blanks + star); });
  const QStringList words = t.split(QLatin1Char(' '), Qt::SkipEmptyParts);
  pass([&](const QString& c) {
    // all_of is true for an empty list, so the check for words keeps this pass from matching by
    // default.
    return !words.isEmpty() && std::all_of(words.begin(), words.end(),
                                           [&](const QString& w) { return wfsMatch(c, star + w + star); });
  });
  return found;
}

// ---- the search thread ----

TWFieldSelDlg::TIncSrchThread::TIncSrchThread(TWFieldSelDlg* dialog, TWFieldSrchSnapshot filters)
    : dialog_(dialog), filters_(std::move(filters)) {}

// Joins the thread before filters_ and found_ are destroyed, since Execute works on both.
TWFieldSelDlg::TIncSrchThread::~TIncSrchThread() { WaitFor(); }

// Runs on the worker thread. The filters are its own copy, but the candidates belong to the
// dialog, which must leave them alone until the thread has been waited for. List box and running_
// are touched through Synchronize, that is, on the main thread.
void TWFieldSelDlg::TIncSrchThread::Execute() {
  try {
    found_ = WFieldSearch(dialog_->cands_, filters_.Text, [this](const TWFieldCand& c) {
      dialog_->SearchStep();
      return dialog_->accepted(c, filters_);
    });
    Synchronize([this] { dialog_->showResults(std::move(found_)); });
  } catch (...) {
    // A failed search shows nothing new; the next change searches again.
  }
  // Kept apart from the search's own try block so that the end is reported after a failure too.
  // Otherwise running_ would stay set and the timer would start no further search.
  try {
    Synchronize([this] { dialog_->searchEnded(); });
  } catch (...) {
  }
}

// ---- the list chooser ----

TWFieldSelDlg::TWFieldSelDlg(TComponent* owner) : TForm(owner) {}

// Repeats the wait for the case that BeforeDestruction has not run; after it there is no thread
// left and this does nothing.
TWFieldSelDlg::~TWFieldSelDlg() { waitForSearch(); }

void TWFieldSelDlg::BeforeDestruction() {
  // The timer starts nothing more, a running search is waited for (its
  // hand-overs still served), and only then do the candidates go.
  if (TheTimer) {
    // Taking the handler away and stopping the timer must precede the wait, or a late tick could
    // start another search over candidates about to be cleared.
    TheTimer->OnTimer = nullptr;
    TheTimer->SetEnabled(false);
  }
  waitForSearch();
  cands_.clear();
  kinds_.reset();
  TForm::BeforeDestruction();
}

void TWFieldSelDlg::AfterConstruction() {
  TForm::AfterConstruction();
  SetName(QStringLiteral("WFieldSelDlg"));
  constexpr int w = 720, h = 520;
  SetDialogFrame(this, w, h);
  SetCaption(wfs(SWFieldSelCaption));
  lbl_SrchStr = PlaceCaptioned<TLabel>(this, this, "lbl_SrchStr", "عبارت جستجو", w - 110, 12, 100);
  edt_SrchStr = PlaceControl<TEdit>(this, this, "edt_SrchStr", w - 400, 10, 285, 24);
  lbl_Res = PlaceCaptioned<TLabel>(this, this, "lbl_Res", "يافتهها", w - 110, 44, 100);
  lb_Res = PlaceControl<TListBox>(this, this, "lb_Res", w - 400, 44, 285, h - 100);
  // Places a label with its check list 20 pixels below it and returns the list; the label goes out
  // through the reference argument.
  auto checkList = [this](const char* name, const char* labelName, const char* caption, int top, int height,
                          TLabel*& label) {
    label = PlaceCaptioned<TLabel>(this, this, labelName, caption, 170, top, 130);
    return PlaceControl<TZfdCheckListBox>(this, this, name, 10, top + 20, 290, height);
  };
  clb_FieldCats = checkList("clb_FieldCats", "lbl_FieldCats", "انواع فيلد", 10, 120, lbl_FieldCats);
  cb_AllFieldCats = PlaceCaptioned<TCheckBox>(this, this, "cb_AllFieldCats", "تمام انواع", 10, 10, 110);
  clb_DataTypes = checkList("clb_DataTypes", "lbl_DataTypes", "انواع داده", 152, 110, lbl_DataTypes);
  cb_AllDataTypes = PlaceCaptioned<TCheckBox>(this, this, "cb_AllDataTypes", "تمام انواع", 10, 152, 110);
  clb_FixKinds = checkList("clb_FixKinds", "lbl_FixKinds", "انواع مشخصات پايه", 284, 56, lbl_FixKinds);
  clb_MainKinds = checkList("clb_MainKinds", "lbl_MainKinds", "انواع اطلاعات اصلي", 362, 56, lbl_MainKinds);
  clb_MainRefKinds = checkList("clb_MainRefKinds", "lbl_MainRefKinds", "وضعيت ارجاع", 362, 56, lbl_MainRefKinds);
  // Both lists were placed at the same spot at full width. Here they are set side by side, one
  // spanning 160 to 300 and the other 10 to 155.
  clb_MainKinds->SetBounds(160, 382, 140, 56);
  lbl_MainKinds->SetBounds(160, 362, 140, 20);
  clb_MainRefKinds->SetBounds(10, 382, 145, 56);
  lbl_MainRefKinds->SetBounds(10, 362, 145, 20);
  // Grayed stands for a mixed choice, and the click handlers ignore that state, so the ticks set
  // from the parameters survive until the user picks all or none.
  for (TCheckBox* all : {cb_AllFieldCats, cb_AllDataTypes}) {
    all->SetAllowGrayed(true);
    all->SetState(cbGrayed);
  }
  btn_WFieldSelByTree = PlaceControl<TButton>(this, this, "btn_WFieldSelByTree", 10, h - 38, 150, 28);
  btn_WFieldSelByTree->SetCaption(wfs("انتخاب فیلد از درخت"));
  btn_EditPrg = PlaceControl<TButton>(this, this, "btn_EditPrg", 170, h - 38, 110, 28);
  btn_EditPrg->SetCaption(wfs("ویرایش برنامه"));
  btn_EditPrg->SetVisible(false);
  AddOkCancel(this, w, h, btn_OK, btn_Cancel);
  TheTimer = Create<TTimer>(this);
  TheTimer->SetName(QStringLiteral("TheTimer"));
  TheTimer->SetInterval(500);
  // The timer stays off until Setup has filled the lists and bound the parameters.
  TheTimer->SetEnabled(false);

  TheTimer->OnTimer = [this](TObject*) { TheTimerTimer(); };
  edt_SrchStr->OnKeyDown = [this](TObject*, quint16& key, TShiftState) { edt_SrchStrKeyDown(key); };
  cb_AllFieldCats->OnClick = [this](TObject*) { cb_AllFieldCatsClick(); };
  cb_AllDataTypes->OnClick = [this](TObject*) { cb_AllDataTypesClick(); };
  btn_WFieldSelByTree->OnClick = [this](TObject*) { btn_WFieldSelByTreeClick(); };
  btn_EditPrg->OnClick = [this](TObject*) { btn_EditPrgClick(); };
  lb_Res->OnDblClick = [this](TObject*) {
    if (lb_Res->ItemIndex() >= 0)
      SetModalResult(mrOk);
  };
  OnCloseQuery = [this](TObject*, bool& canClose) { FormCloseQuery(canClose); };
}

// The detail definition is used when detail was asked for and exists, otherwise the master's. This
// is the same choice WFieldSelCategories makes, so the categories offered fit the fields listed.
TWDataSetDef* TWFieldSelDlg::shownDef() const {
  if (!params_ || !params_->Mngr)
    return nullptr;
  return params_->Detail && params_->Mngr->EffDetDSD() ? params_->Mngr->EffDetDSD() : params_->Mngr->MstDSD();
}

// Fills the dialog from the parameters and keeps pointers to both arguments, so the caller's
// objects must outlive it. The check lists are filled before the timer is enabled, because each
// tick reads its filters from them.
void TWFieldSelDlg::Setup(TWFSParams& params, QList<TDDField*>& result) {
  params_ = &params;
  result_ = &result;
  TWDDMngr* m = params.Mngr;
  const bool fieldsOnly = m && m->IsFieldsOnly();
  // The categories the definition offers, ticked as the parameters say.
  const unsigned offered = WFieldSelCategories(params);
  clb_FieldCats->Clear();
  for (int c = 0; c < kWfsCategoryCount; ++c)
    if (offered & (1u << c)) {
      // The list holds the offered categories alone, so a row's index is not its category; the
      // number travels in the object slot. If 8 and 9 are offered, row 0 carries 8. CurrentFilters
      // and storeFilters read it back from there.
      const int at = clb_FieldCats->Items()->AddObject(WFieldCategoryCaption(c, fieldsOnly, params.PlainCategoryCaptions),
                                                       reinterpret_cast<TObject*>(intptr_t(c)));
      clb_FieldCats->SetChecked(at, wfsHasBit(params.Categories, c));
    }
  for (TControl* c : {static_cast<TControl*>(clb_FieldCats), static_cast<TControl*>(lbl_FieldCats),
                      static_cast<TControl*>(cb_AllFieldCats)})
    c->SetEnabled(!params.CategoriesLocked);
  clb_DataTypes->Clear();
  for (int t = 0; t < kWfsDataTypeCount; ++t) {
    const int at = clb_DataTypes->Items()->AddObject(WFieldValueKindName(t), reinterpret_cast<TObject*>(intptr_t(t)));
    // A disabled type is listed but neither ticked nor selectable, even if its bit is set in the
    // parameters. storeFilters keeps that bit.
    const bool disabled = wfsHasBit(params.DisabledDataTypes, t);
    clb_DataTypes->SetItemEnabled(at, !disabled);
    clb_DataTypes->SetChecked(at, !disabled && wfsHasBit(params.DataTypes, t));
  }
  for (TControl* c : {static_cast<TControl*>(clb_DataTypes), static_cast<TControl*>(lbl_DataTypes),
                      static_cast<TControl*>(cb_AllDataTypes)})
    c->SetEnabled(!params.DataTypesLocked);
  // These lists hold kinds 0 to 2 in order, so the row index is itself the bit number and no
  // object is needed.
  auto kindList = [](TZfdCheckListBox* list, TLabel* label, QString (*name)(int), unsigned bits, bool enabled) {
    list->Clear();
    for (int k = 0; k < 3; ++k)
      list->Items()->Add(name(k));
    list->SetCheckedBits(bits);
    list->SetEnabled(enabled);
    label->SetEnabled(enabled);
  };
  const bool mainOffered = (offered & (0xFu << 3)) != 0;
  kindList(clb_FixKinds, lbl_FixKinds, &WFixFieldKindName, params.FixKinds,
           (offered & (1u << 1)) && !params.FixKindsLocked);
  kindList(clb_MainKinds, lbl_MainKinds, &WMainFieldKindName, params.MainKinds,
           mainOffered && !params.MainKindsLocked);
  kindList(clb_MainRefKinds, lbl_MainRefKinds, &WMainFieldRefKindName, params.MainRefKinds,
           mainOffered && !params.MainRefKindsLocked);
  buildCandidates();
  if (!params.SearchKey.isNull() && params.SearchKey != QChar(0)) {
    edt_SrchStr->SetText(QString(params.SearchKey));
    // Puts the caret behind the seeded character, so that what is typed next follows it.
    edt_SrchStr->SetSelStart(1);
  }
  lb_Res->SetMultiSelect(params.MultiSelect);
  // Forces the first search, since a snapshot equal to the default last_ would otherwise look
  // unchanged. ready_ lets the timer handler act from here on.
  force_ = true;
  ready_ = true;
  TheTimer->SetEnabled(true);
}

void TWFieldSelDlg::buildCandidates() {
  // The search thread iterates over cands_, so it has to be finished before the vector is cleared
  // and refilled.
  waitForSearch();
  cands_.clear();
  hasVars_ = false;
  TWDDMngr* m = params_ ? params_->Mngr : nullptr;
  // No single event kind is fixed, so event fields of several kinds may appear together and their
  // captions need the kind's name to tell them apart.
  const bool unbound = !m || m->GetTransKindKey() <= 0;
  if (!kinds_) {
    kinds_ = std::make_unique<TWTransKindNames>();
    kinds_->Load();
  }
  auto add = [&](QString caption, TWDDField* f) {
    // Objects in the caller's list that are not payroll fields arrive as null from the cast and
    // are left out.
    if (!f)
      return;
    if (unbound && f->Group == wrkTrans && f->FieldDef)
      if (const TWTransKindNames::TKind* k = kinds_->Find(f->TransKindKey)) {
        // The kind's name goes in before the first colon: with a kind named K, "Event: Amount"
        // becomes "Event K: Amount". A caption without a colon stays as it is.
        const int colon = caption.indexOf(QLatin1Char(':'));
        if (colon >= 0)
          caption.insert(colon, QLatin1Char(' ') + k->Name);
      }
    if (f->Group == wrkVar)
      hasVars_ = true;
    cands_.push_back({ArabicizeKafYeh(caption), f});
  };
  // A list given by the caller replaces the definition's fields entirely. Only fields taken from
  // the definition go through the MayUse check on their event kind.
  if (params_ && params_->Items) {
    TStrings* items = params_->Items;
    for (int i = 0; i < items->Count(); ++i)
      add(items->Strings(i), dynamic_cast<TWDDField*>(items->Objects(i)));
  } else if (TWDataSetDef* def = shownDef()) {
    TWDDFields* all = def->WFields();
    for (int i = 0; i < all->Count(); ++i) {
      TWDDField* f = all->GetItem(i);
      if (unbound && f->Group == wrkTrans && f->FieldDef && !kinds_->MayUse(f->TransKindKey))
        continue;
      add(f->Desc, f);
    }
  }
  // Editing is offered when the candidates include program variables, the manager names another
  // program and an editor has been registered.
  const bool canEdit = hasVars_ && m && m->OtherPrgKey() > 0 && otherPrgEditor();
  btn_EditPrg->SetVisible(canEdit);
  // The candidates have changed although the filters may not have, so the next tick must search
  // again.
  force_ = true;
}

// Reads the controls and therefore belongs on the main thread. The text is upper-cased here, so a
// change of letter case alone does not start a new search.
TWFieldSrchSnapshot TWFieldSelDlg::CurrentFilters() const {
  TWFieldSrchSnapshot s;
  s.Text = edt_SrchStr->GetText().toUpper();
  for (int i = 0; i < clb_FieldCats->Count(); ++i)
    if (clb_FieldCats->Checked(i))
      s.Categories |= 1u << int(reinterpret_cast<intptr_t>(clb_FieldCats->Items()->Objects(i)));
  // Both the tick and the enabled state count, so a disabled type never enters the snapshot.
  for (int i = 0; i < clb_DataTypes->Count(); ++i)
    if (clb_DataTypes->Checked(i) && clb_DataTypes->ItemEnabled(i))
      s.DataTypes |= 1u << int(reinterpret_cast<intptr_t>(clb_DataTypes->Items()->Objects(i)));
  s.FixKinds = clb_FixKinds->GetCheckedBits();
  s.MainKinds = clb_MainKinds->GetCheckedBits();
  s.MainRefKinds = clb_MainRefKinds->GetCheckedBits();
  return s;
}

// Called from the search thread with the snapshot taken at its start, so ticking boxes meanwhile
// cannot mix two filter states in one result.
bool TWFieldSelDlg::accepted(const TWFieldCand& c, const TWFieldSrchSnapshot& filters) const {
  const bool fieldsOnly = params_ && params_->Mngr && params_->Mngr->IsFieldsOnly();
  return WFieldSelAccepts(c.Field, filters, params_ ? params_->EnumGroupKey : 0, fieldsOnly);
}

void TWFieldSelDlg::TheTimerTimer() {
  if (!ready_ || running_)
    return;
  // A change made while a search is running is not lost: last_ holds the filters that search began
  // with, so the first tick after its end sees a difference and starts anew.
  const TWFieldSrchSnapshot now = CurrentFilters();
  if (!force_ && now == last_)
    return;
  // The last search's thread has ended (its end was handed over); it goes
  // before the next one starts.
  thread_.reset();
  last_ = now;
  force_ = false;
  running_ = true;
  thread_ = std::make_unique<TIncSrchThread>(this, now);
  thread_->Start();
}

// Does at once what the next tick would do and returns when the search is over, its results
// already handed to the list.
void TWFieldSelDlg::RunPendingSearch() {
  TheTimerTimer();
  waitForSearch();
}

void TWFieldSelDlg::waitForSearch() {
  if (thread_) {
    thread_->WaitFor();
    thread_.reset();
  }
  // Cleared here as well, so that a search whose end was not reported cannot block the next one.
  running_ = false;
}

// Replaces shown_ and the rows together. Row i must stay the caption of shown_[i], because
// FormCloseQuery turns row numbers back into fields.
void TWFieldSelDlg::showResults(std::vector<TWFieldCand> found) {
  shown_ = std::move(found);
  lb_Res->Items()->BeginUpdate();
  lb_Res->Clear();
  for (const TWFieldCand& c : shown_)
    lb_Res->Items()->Add(c.Caption);
  lb_Res->Items()->EndUpdate();
  lb_Res->SetScrollWidth(0);
  FitListBoxScrollWidth(lb_Res);
  // The closest match comes first, so selecting row 0 lets OK take it straight away.
  if (!shown_.empty())
    lb_Res->SetItemIndex(0);
  lb_Res->Repaint();
}

void TWFieldSelDlg::searchEnded() { running_ = false; }

void TWFieldSelDlg::edt_SrchStrKeyDown(quint16& key) {
  if ((key != kWfsDown && key != kWfsUp) || lb_Res->Count() == 0)
    return;
  // Down selects the first row and moves the focus into the list, while Up selects the last row
  // and leaves the focus in the edit box. Setting the key to 0 marks it as handled.
  lb_Res->SetItemIndex(key == kWfsDown ? 0 : lb_Res->Count() - 1);
  if (key == kWfsDown && lb_Res->CanFocus())
    lb_Res->SetFocus();
  key = 0;
}

void TWFieldSelDlg::cb_AllFieldCatsClick() {
  if (cb_AllFieldCats->State() == cbGrayed)
    return;
  for (int i = 0; i < clb_FieldCats->Count(); ++i)
    clb_FieldCats->SetChecked(i, cb_AllFieldCats->Checked());
}

void TWFieldSelDlg::cb_AllDataTypesClick() {
  if (cb_AllDataTypes->State() == cbGrayed)
    return;
  // Ticking all passes over disabled types; clearing all reaches every row.
  for (int i = 0; i < clb_DataTypes->Count(); ++i)
    if (!cb_AllDataTypes->Checked() || clb_DataTypes->ItemEnabled(i))
      clb_DataTypes->SetChecked(i, cb_AllDataTypes->Checked());
}

void TWFieldSelDlg::storeFilters() {
  const TWFieldSrchSnapshot s = CurrentFilters();
  // A category or type the lists do not show keeps its bit.
  unsigned listedCats = 0;
  for (int i = 0; i < clb_FieldCats->Count(); ++i)
    listedCats |= 1u << int(reinterpret_cast<intptr_t>(clb_FieldCats->Items()->Objects(i)));
  // Bits of unlisted categories are carried over. With old bits 2 and 9 (516), rows 8 and 9 listed
  // (768) and 8 ticked (256), the result is 4 + 256 = 260.
  params_->Categories = (params_->Categories & ~listedCats) | s.Categories;
  // Old type bits survive only where the type is disabled; the others come from the ticks.
  params_->DataTypes = (params_->DataTypes & params_->DisabledDataTypes) | s.DataTypes;
  params_->FixKinds = s.FixKinds;
  params_->MainKinds = s.MainKinds;
  params_->MainRefKinds = s.MainRefKinds;
}

std::vector<int> TWFieldSelDlg::ListedCategories() const {
  std::vector<int> out;
  for (int i = 0; i < clb_FieldCats->Count(); ++i)
    out.push_back(int(reinterpret_cast<intptr_t>(clb_FieldCats->Items()->Objects(i))));
  return out;
}

void TWFieldSelDlg::btn_WFieldSelByTreeClick() {
  waitForSearch();
  // Stored first so that the tree opens with the filters now on screen; the search is waited for
  // beforehand because it reads the same parameters.
  storeFilters();
  if (TWFieldSelTreeDlg::SelectFields(*params_, *result_)) {
    // The tree has already written the result. mrYes lets SelectFields report success, while
    // FormCloseQuery, which acts on mrOk, leaves that result untouched.
    SetModalResult(mrYes);
    return;
  }
  // The user may have edited the program in the tree and so replaced the variable items; the
  // candidates are built again even when the tree was cancelled.
  buildCandidates();
}

void TWFieldSelDlg::btn_EditPrgClick() {
  TWDDMngr* m = params_ ? params_->Mngr : nullptr;
  TWDataSetDef* vars = m ? m->VarsDef() : nullptr;
  // Applies when the variables belong to the definition on display, since that is the one the
  // candidates are built from.
  if (!m || !otherPrgEditor() || m->OtherPrgKey() <= 0 || vars != shownDef())
    return;
  // The order matters: the search ends before the fields change, the editor runs, the variables
  // are loaded again, the caller's list takes them over, and the candidates follow from that list
  // or the definition.
  waitForSearch();
  const int key = m->OtherPrgKey();
  otherPrgEditor()(key);
  m->LoadRunProgramVars(key);
  WReplaceVarItems(*params_);
  buildCandidates();
}

void TWFieldSelDlg::FormCloseQuery(bool& canClose) {
  if (ModalResult() != mrOk)
    return;
  // The choice is collected before the wait below, because waiting may still deliver new results
  // and replace the rows the user chose from.
  QList<TDDField*> chosen;
  if (params_ && params_->MultiSelect) {
    for (int i = 0; i < lb_Res->Count() && i < int(shown_.size()); ++i)
      if (lb_Res->Selected(i))
        chosen << shown_[size_t(i)].Field;
  } else {
    const int at = lb_Res->ItemIndex();
    if (at >= 0 && at < int(shown_.size()))
      chosen << shown_[size_t(at)].Field;
  }
  if (chosen.isEmpty()) {
    canClose = false;
    ShowMessageDlg(wfs(SWNoFieldSelected), mtError, MsgBtn(mbOK));
    return;
  }
  waitForSearch();
  // The filters go back to the caller on OK, and the result is replaced only once the choice is
  // known not to be empty.
  storeFilters();
  *result_ = chosen;
}

bool TWFieldSelDlg::SelectFields(TWFSParams& params, QList<TDDField*>& result, const QString& caption) {
  auto* dlg = Create<TWFieldSelDlg>(nullptr);
  // Frees the dialog on each way out, including an exception from Setup or ShowModal.
  struct Guard {
    TWFieldSelDlg* d;
    ~Guard() { d->Free(); }
  } guard{dlg};
  if (!caption.isEmpty())
    dlg->SetCaption(caption);
  dlg->Setup(params, result);
  const int r = dlg->ShowModal();
  return r == mrOk || r == mrYes;
}

// ---- the tree chooser ----

void WReplaceVarItems(TWFSParams& params) {
  TStrings* items = params.Items;
  TWDataSetDef* vars = params.Mngr ? params.Mngr->VarsDef() : nullptr;
  if (!items || !vars)
    return;
  // Runs backwards because a deletion moves the later items up: after item 2 goes, the former item
  // 3 is at 2 and has been visited already.
  for (int i = items->Count() - 1; i >= 0; --i)
    if (const auto* f = dynamic_cast<const TWDDField*>(items->Objects(i)); f && f->Group == wrkVar)
      items->Delete(i);
  // The current variables are appended behind the remaining items, so they end up last whatever
  // place they had before.
  TWDDFields* all = vars->WFields();
  for (int i = 0; i < all->Count(); ++i)
    if (TWDDField* f = all->GetItem(i); f->Group == wrkVar)
      items->AddObject(f->Desc, f);
}

// Walks the tree in display order, a parent before its children, and returns null past either end.
// For A with children B and C, followed by D, forward gives A, B, C, D, and backward from D gives
// C, B, A. A null node starts at the first one going forward and yields null going backward.
TTreeNode* WFieldTreeStep(TTreeView* tree, TTreeNode* node, bool forward) {
  auto lastDescendant = [](TTreeNode* n) {
    while (n && n->Count() > 0)
      n = n->Item(n->Count() - 1);
    return n;
  };
  if (!node)
    return forward ? tree->Items()->GetFirstNode() : nullptr;
  if (forward) {
    if (node->Count() > 0)
      return node->Item(0);
    // Without children, the next node is the nearest following sibling of the node itself or of
    // one of its ancestors.
    for (TTreeNode* n = node; n; n = n->Parent())
      if (TTreeNode* next = n->GetNextSibling())
        return next;
    return nullptr;
  }
  // The node shown just above a sibling is the deepest last descendant of the previous one; a
  // first child goes back to its parent.
  if (TTreeNode* prev = node->GetPrevSibling())
    return lastDescendant(prev);
  return node->Parent();
}

TWFieldSelTreeDlg::TWFieldSelTreeDlg(TComponent* owner) : TForm(owner) {}

void TWFieldSelTreeDlg::AfterConstruction() {
  TForm::AfterConstruction();
  SetName(QStringLiteral("WFieldSelTreeDlg"));
  constexpr int w = 520, h = 560;
  SetDialogFrame(this, w, h);
  SetCaption(wfs(SWFieldSelTreeCaption));
  lbl_SrchStr = PlaceCaptioned<TLabel>(this, this, "lbl_SrchStr", "عبارت جستجو", w - 110, 12, 100);
  edt_SrchStr = PlaceControl<TEdit>(this, this, "edt_SrchStr", 10, 10, w - 125, 24);
  btn_FindNext = PlaceControl<TButton>(this, this, "btn_FindNext", w - 130, 40, 120, 26);
  btn_FindNext->SetCaption(wfs("جستجوی بعدی"));
  btn_FindPrior = PlaceControl<TButton>(this, this, "btn_FindPrior", w - 260, 40, 120, 26);
  btn_FindPrior->SetCaption(wfs("جستجوی قبلی"));
  btn_FindTop = PlaceControl<TButton>(this, this, "btn_FindTop", w - 390, 40, 120, 26);
  btn_FindTop->SetCaption(wfs("جستجو از ابتدا"));
  trv_Data = PlaceControl<TTreeView>(this, this, "trv_Data", 10, 72, w - 20, h - 150);
  trv_Data->SetReadOnly(true);
  lbl_WField = PlaceControl<TLabel>(this, this, "lbl_WField", 10, h - 72, w - 20, 24);
  btn_EditPrg = PlaceControl<TButton>(this, this, "btn_EditPrg", 10, h - 38, 110, 28);
  btn_EditPrg->SetCaption(wfs("ویرایش برنامه"));
  btn_EditPrg->SetVisible(false);
  AddOkCancel(this, w, h, btn_OK, btn_Cancel);

  // Enter is consumed by setting the key to 0 after the search.
  edt_SrchStr->OnKeyDown = [this](TObject*, quint16& key, TShiftState) {
    if (key == kWfsEnter) {
      Find(true);
      key = 0;
    }
  };
  // While the text is searched Enter finds the next node, not OK.
  edt_SrchStr->OnEnter = [this](TObject*) { btn_OK->SetDefault(false); };
  edt_SrchStr->OnExit = [this](TObject*) { btn_OK->SetDefault(true); };
  btn_FindNext->OnClick = [this](TObject*) { Find(true); };
  btn_FindPrior->OnClick = [this](TObject*) { Find(false); };
  btn_FindTop->OnClick = [this](TObject*) { btn_FindTopClick(); };
  btn_EditPrg->OnClick = [this](TObject*) { btn_EditPrgClick(); };
  trv_Data->OnChange = [this](TObject*, TTreeNode* node) { lbl_WField->SetCaption(node ? fullCaption(node) : QString()); };
  // A double click on a node that carries no field, such as a group heading, must not close the
  // dialog.
  trv_Data->OnDblClick = [this](TObject*) {
    if (anyFieldSelected())
      SetModalResult(mrOk);
  };
  OnCloseQuery = [this](TObject*, bool& canClose) { FormCloseQuery(canClose); };
}

TWDataSetDef* TWFieldSelTreeDlg::shownDef() const {
  if (!params_ || !params_->Mngr)
    return nullptr;
  return params_->Detail && params_->Mngr->EffDetDSD() ? params_->Mngr->EffDetDSD() : params_->Mngr->MstDSD();
}

// The tree's own filter, called for each field while the tree is built. Unlike WFieldSelAccepts it
// works on the parameters directly, limits the fields to the caller's list, refuses coded types in
// two groups and tests the main kinds in the two BP groups too.
bool TWFieldSelTreeDlg::Accepts(const TWDDField* f) const {
  const TWFSParams& p = *params_;
  // Names are compared without regard to case. listNames_ is filled only during rebuild, so with a
  // caller's list this function refuses everything at other times.
  if (p.Items && !listNames_.contains(f->FieldName, Qt::CaseInsensitive))
    return false;
  const bool fieldsOnly = p.Mngr && p.Mngr->IsFieldsOnly();
  // The row-order column needs at least one category that is both ticked and offered by the
  // definition.
  if (f->Kind() == dfkOrder)
    return !fieldsOnly && (p.Categories & WFieldSelCategories(p)) != 0;
  if (!wfsHasBit(p.Categories, TWFSParams::FieldCategory(f)))
    return false;
  const TWFieldDef* d = f->FieldDef;
  if (!d)
    return true;
  // Determinants, currency units and amount units are refused in wrkMainDiff and wrkBPInf whatever
  // the type filter says.
  const bool coded = d->DataType == wdtEnum || d->DataType == wdtCurrUnit || d->DataType == wdtAmntUnit;
  if ((f->Group == wrkMainDiff || f->Group == wrkBPInf) && coded)
    return false;
  // The stored types may still contain disabled ones, since storeFilters keeps their bits, so they
  // are masked out here.
  if (!wfsHasBit(p.DataTypes & ~p.DisabledDataTypes, d->DataType))
    return false;
  if (f->Group == wrkFix && !wfsHasBit(p.FixKinds, fixKindOfDef(d)))
    return false;
  if (wfsMainKinds(f->Group) || f->Group == wrkBPInf || f->Group == wrkBPWRInf)
    if (const TWMainFieldDef* m = mainDefOf(d))
      if (!wfsHasBit(p.MainKinds, m->Kind) || !wfsHasBit(p.MainRefKinds, m->RefKind))
        return false;
  return p.EnumGroupKey == 0 || (d->DataType == wdtEnum && d->EnumGroupKey == p.EnumGroupKey);
}

void TWFieldSelTreeDlg::Setup(TWFSParams& params, QList<TDDField*>& result) {
  params_ = &params;
  result_ = &result;
  trv_Data->SetMultiSelect(params.MultiSelect);
  // Loaded before rebuild, which lends the tree maker a plain pointer to the names.
  kinds_ = std::make_unique<TWTransKindNames>();
  kinds_->Load();
  rebuild();
}

// Builds the tree from scratch and needs params_ to be set. The names of the caller's fields are
// gathered first, as Accepts consults them during BuildTree, and are dropped again afterwards.
void TWFieldSelTreeDlg::rebuild() {
  listNames_.clear();
  if (params_->Items)
    for (int i = 0; i < params_->Items->Count(); ++i)
      if (const auto* f = dynamic_cast<const TDDField*>(params_->Items->Objects(i)))
        listNames_ << f->FieldName;
  trv_Data->Items()->Clear();
  TWFieldTreeMaker maker;
  maker.PreBPGroup = params_->PlainCategoryCaptions;
  // Event fields are grouped by kind when the manager has not fixed one.
  maker.GroupTransByKind = !params_->Mngr || params_->Mngr->GetTransKindKey() <= 0;
  maker.TransKinds = kinds_.get();
  maker.BuildTree(trv_Data, nullptr, [this](TWDDField* f) { return Accepts(f); }, 0, 1, shownDef());
  // Known only after BuildTree has run; it decides whether the edit button shows.
  hasVars_ = maker.HasPrgVars;
  listNames_.clear();
  TWDDMngr* m = params_->Mngr;
  btn_EditPrg->SetVisible(hasVars_ && m && m->OtherPrgKey() > 0 && otherPrgEditor());
}

// A field answers with its full description and any other node with its own text, so a search can
// stop on group headings too.
QString TWFieldSelTreeDlg::fullCaption(const TTreeNode* node) const {
  if (const TWDDField* f = WFieldOfNode(node))
    return f->Desc;
  return node->Text();
}

void TWFieldSelTreeDlg::Find(bool forward) {
  const QString typed = edt_SrchStr->GetText();
  if (typed.isEmpty() || !trv_Data->Items()->GetFirstNode())
    return;
  // Blanks become wildcards, so the words must occur in the typed order with anything between
  // them: "ab cd" searches for "*AB*CD*".
  QString mask = wfsFold(typed);
  mask.replace(QLatin1Char(' '), QLatin1Char('*'));
  mask = QLatin1Char('*') + mask + QLatin1Char('*');
  TTreeNode* from = trv_Data->Selected();
  // Starting one step beyond the selection is what makes repeated searches advance. The walk does
  // not wrap round; reaching the end brings up the message.
  TTreeNode* n = from ? WFieldTreeStep(trv_Data, from, forward) : trv_Data->Items()->GetFirstNode();
  for (; n; n = WFieldTreeStep(trv_Data, n, forward))
    if (wfsMatch(wfsFold(fullCaption(n)), mask)) {
      trv_Data->SetSelected(n);
      n->MakeVisible();
      return;
    }
  ShowMessageDlg(FormatV(wfs(SWFieldSrchNotFound), typed), mtInformation, MsgBtn(mbOK));
}

void TWFieldSelTreeDlg::btn_FindTopClick() {
  TTreeNode* first = trv_Data->Items()->GetFirstNode();
  if (!first || edt_SrchStr->GetText().isEmpty())
    return;
  trv_Data->SetSelected(first);
  Find(true);
}

void TWFieldSelTreeDlg::btn_EditPrgClick() {
  TWDDMngr* m = params_ ? params_->Mngr : nullptr;
  if (!m || !otherPrgEditor() || m->OtherPrgKey() <= 0 || m->VarsDef() != shownDef())
    return;
  const int key = m->OtherPrgKey();
  otherPrgEditor()(key);
  m->LoadRunProgramVars(key);
  // The caller's list must hold the new variables before rebuild, because Accepts checks each
  // field name against it.
  WReplaceVarItems(*params_);
  rebuild();
}

bool TWFieldSelTreeDlg::anyFieldSelected() const {
  for (int i = 0; i < trv_Data->SelectionCount(); ++i)
    if (WFieldOfNode(trv_Data->Selections(i)))
      return true;
  // Falls back to the focused node when the selection list holds no field.
  return WFieldOfNode(trv_Data->Selected()) != nullptr;
}

void TWFieldSelTreeDlg::takeResult() {
  QList<TDDField*> chosen;
  if (trv_Data->MultiSelect() && trv_Data->SelectionCount() > 0) {
    // Collects from the last selection to the first, so selections 0, 1 and 2 are returned as 2,
    // 1, 0. Nodes without a field are skipped.
    for (int i = trv_Data->SelectionCount() - 1; i >= 0; --i)
      if (TWDDField* f = WFieldOfNode(trv_Data->Selections(i)))
        chosen << f;
  } else if (TWDDField* f = WFieldOfNode(trv_Data->Selected())) {
    chosen << f;
  }
  *result_ = chosen;
}

void TWFieldSelTreeDlg::FormCloseQuery(bool& canClose) {
  if (ModalResult() != mrOk)
    return;
  if (!anyFieldSelected()) {
    canClose = false;
    ShowMessageDlg(wfs(SWNoFieldSelected), mtError, MsgBtn(mbOK));
    return;
  }
  // Reached on OK alone, so a cancelled tree leaves the caller's result as it was.
  takeResult();
}

bool TWFieldSelTreeDlg::SelectFields(TWFSParams& params, QList<TDDField*>& result) {
  // The second callback has nothing to copy, as FormCloseQuery has already filled the result.
  return RunDialog<TWFieldSelTreeDlg>([&](TWFieldSelTreeDlg* d) { d->Setup(params, result); },
                                      [](TWFieldSelTreeDlg*) {});
}
