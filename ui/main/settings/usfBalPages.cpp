/*
 * Defines the user's report settings pages for balances, period summaries, due dates and analyses,
 * each mostly a table of TusfField entries that the base TusfTablePage turns into controls.
 * Behaviour beyond the table sits in three hooks: AfterLoad runs on loaded values, ApplyRules
 * enables or disables dependent controls, and AfterStore corrects or adds what is stored. The two
 * period summaries share such rules through TusfPeriodPage. The grouped multi-level balance adds a
 * hand-built list with buttons, whose codes are kept in step with the visible items and written to
 * the settings as one string. RegisterBalSettingsPages ties page numbers to factories, and these
 * numbers must match the ones the constructors pass.
 */
#include "ui/main/settings/usfBalPages.h"

#include "client/Settings.h"
#include "client/ui/AccCltApp.h"
#include "platform/ui/StdCtrls.h"
#include "ui/main/settings/SettingsProviders.h"

namespace {

using F = TusfField;
// One name for the mode used both by the constructors and by the registration below, so that the
// two agree.
constexpr auto UbpUser = TSettingsPageMode::User;

// These texts are shared by several pages: the first two by pages 35, 36 and 38, the day count
// label by 35 and 36.
constexpr char SShowDatesCaption[] = "محدوده تاريخ در شرح عمليات بازنمايي شود";
constexpr char SPeriodLabel[] = "اخذ سرجمع برحسب";
constexpr char SDayCountLabel[] = "تعداد روزهاي هر محدوده";

}  // namespace

// Pages 35 and 36 give no Values for this list, and TusfPeriodPage compares the selected position
// directly with the dlkx constants. The position is therefore the kind: "روزهاي سال" stands at 5
// because dlkxDays is 5. Inserting or reordering an item would shift the rules and the meaning of
// preferences already stored. The extern declaration in the header is what lets other sources link
// to this const vector.
const std::vector<const char*> PeriodKindItems = {
    "ماههاي سال", "ماههاي سال شمسي", "ماههاي سال ميلادي", "فصلهای سال شمسی", "دورههای 3 ماهه در سال مالی",
    "روزهاي سال", "هفته - شنبه تا جمعه", "هفته - دوشنبه تا يكشنبه", "سالهاي مالي", "محدوده دلخواه"};

// ---- the period rule

TusfPeriodPage::TusfPeriodPage(TComponent* owner, int pageId, std::vector<TusfField> fields, const char* kindList,
                               const char* showDates, const char* dayCount, bool keepCount)
    : TusfTablePage(owner, pageId, UbpUser, std::move(fields)),
      kindList_(kindList),
      showDates_(showDates),
      dayCount_(dayCount),
      keepCount_(keepCount) {}

// Derives the property from the control's name: "edt_DateLedgerDayCount" gives
// "DateLedgerDayCount". The section runs from the first underscore to the end, so further
// underscores in a name would survive. A Prop set in the field table is not consulted here, so the
// day count's property has to be named after its control.
QString TusfPeriodPage::countProp() const { return QString::fromLatin1(dayCount_).section(QLatin1Char('_'), 1); }

// Remembers the count as it was loaded, before the user can edit the box, so that AfterStore can
// put it back when keepCount_ is set.
void TusfPeriodPage::AfterLoad() { loadedCount_ = Value(countProp()).toInt(); }

// Works on the current selection, not the stored kind, so the controls follow the list as the user
// changes it. With months (0) the dates box is enabled and the count disabled; with days (5) both
// are disabled; with the custom length the count alone is enabled.
void TusfPeriodPage::ApplyRules() {
  const int kind = ItemIndex(kindList_);
  Enable(showDates_, kind != dlkxDays && kind != dlkxCustom);
  Enable(dayCount_, kind == dlkxCustom);
}

// Replaces whatever number the day count box holds unless the custom length is selected. If 45 was
// loaded, the user typed 60 and then chose months, the property ends as 45 with keepCount_ and as
// 0 without it.
void TusfPeriodPage::AfterStore() {
  if (ItemIndex(kindList_) == dlkxCustom)
    return;
  // The count belongs to the custom length only.
  SetValue(countProp(), keepCount_ ? loadedCount_ : 0);
}

// The three names at the end must repeat the Name entries of the table, since the period rule
// finds its controls by them. The kind list needs an explicit Prop because its property,
// XDateLedgerKind, differs from the control's name. MaxLength holds the count to five characters,
// 99999 at most. The final false makes leaving the custom length store 0.
TusfDateLedger::TusfDateLedger(TComponent* owner)
    : TusfPeriodPage(owner, 35,
                     {{.Kind = F::List,
                       .Name = "cb_DateLedgerKind",
                       .Caption = SPeriodLabel,
                       .Items = PeriodKindItems,
                       .Prop = "XDateLedgerKind"},
                      {.Kind = F::Check, .Name = "cb_DateLedgerShowDates", .Caption = SShowDatesCaption},
                      {.Kind = F::Num, .Name = "edt_DateLedgerDayCount", .Caption = SDayCountLabel, .MaxLength = 5},
                      {.Kind = F::List,
                       .Name = "cb_DateLedgerAppCtrl",
                       .Caption = "نحوه ظهور سطرها",
                       .Items = {"فقط سطرهاي داراي مانده در گزارش ظاهر شوند",
                                 "فقط سطرهاي داراي گردش در گزارش ظاهر شوند", "تمامي سطرها در گزارش ظاهر شوند"}}},
                     "cb_DateLedgerKind", "cb_DateLedgerShowDates", "edt_DateLedgerDayCount", false) {}

// Follows the same period rule as page 35 but with its own controls and properties, so the two
// reports keep separate preferences. The boxes for empty columns and rows take no part in that
// rule and stay as the user sets them.
TusfSetBrf::TusfSetBrf(TComponent* owner)
    : TusfPeriodPage(owner, 36,
                     {{.Kind = F::List,
                       .Name = "cb_SetBrfDateLedgerKind",
                       .Caption = SPeriodLabel,
                       .Items = PeriodKindItems,
                       .Prop = "SetBrfXDateLedgerKind"},
                      {.Kind = F::Check, .Name = "cb_SetBrfShowDates", .Caption = SShowDatesCaption},
                      {.Kind = F::Num, .Name = "edt_SetBrfDayCount", .Caption = SDayCountLabel, .MaxLength = 5},
                      {.Kind = F::Check,
                       .Name = "cb_SetBrfOmitEmptyCols",
                       .Caption = "فقط ستونهاي داراي محتوي در گزارش ظاهر شوند"},
                      {.Kind = F::Check,
                       .Name = "cb_SetBrfOmitEmptyRows",
                       .Caption = "فقط سطرهاي داراي محتوي در گزارش ظاهر شوند"}},
                     "cb_SetBrfDateLedgerKind", "cb_SetBrfShowDates", "edt_SetBrfDayCount", false) {}

// ---- balances

TusfBal::TusfBal(TComponent* owner)
    : TusfTablePage(
          owner, 29, UbpUser,
          {{.Kind = F::List,
            .Name = "cb_BalAppCtrl",
            .Caption = "كنترل ظهور بر حسب عمليات",
            .Items = {"فقط حسابهاي داراي مانده ظاهر شوند", "فقط حسابهاي داراي گردش ظاهر شوند",
                      "تمامي حسابها ظاهر شوند"}},
           {.Kind = F::Check, .Name = "cb_BalKeepZeroedSum", .Caption = "جمع حسابهاي صفر شده بازنمايي شود"}}) {}

// Item 0 shows just the accounts that have a balance, so that is the choice under which zeroed
// accounts drop out and a sum of them has something to tell. The other two items list such
// accounts themselves.
void TusfBal::ApplyRules() { Enable("cb_BalKeepZeroedSum", ItemIndex("cb_BalAppCtrl") == 0); }

// A single list with nothing depending on it, hence no ApplyRules. It names no Values, so the
// order of the three items carries their meaning and should not be changed.
TusfCFCAPBal::TusfCFCAPBal(TComponent* owner)
    : TusfTablePage(
          owner, 30, UbpUser,
          {{.Kind = F::List,
            .Name = "cb_CFCAPBalAppCtrl",
            .Caption = "نحوه ظهور",
            .Items = {"نهادهاي فاقد عمليات سررسيد شده نمايش داده نشوند",
                      "نهادهاي فاقد مانده سررسيد شده نمايش داده نشوند", "تمام نهادهاي داراي گردش نمايش داده شوند"}}}) {}

// ---- due dates

TusfCFCLedger::TusfCFCLedger(TComponent* owner)
    : TusfTablePage(
          owner, 37, UbpUser,
          {{.Kind = F::Check, .Name = "cb_CFCLedgerHideNoDue", .Caption = "جمع عمليات فاقد سررسيد در گزارش ظاهر نشود "},
           {.Kind = F::Check,
            .Name = "cb_CFCLedgerHideOldDue",
            .Caption = "جمع عمليات سررسيد گذشته در گزارش ظاهر نشود "},
           {.Kind = F::Check,
            .Name = "cb_CFCLedgerHideWillDue",
            .Caption = "جمع عمليات سررسيد آينده در گزارش ظاهر نشود "}}) {}

// The five items stand for the kinds 0, 1, 2, 5 and 8. A kind stored
// elsewhere that the list cannot show selects nothing and stays stored
// unless the user picks an item.
TusfDueDateLedger::TusfDueDateLedger(TComponent* owner)
    : TusfTablePage(owner, 38, UbpUser,
                    {{.Kind = F::List,
                      .Name = "cb_DueDateLedgerKind",
                      .Caption = SPeriodLabel,
                      .Items = {"ماههاي سال", "ماههاي سال شمسي", "ماههاي سال ميلادي", "روزهاي سال", "سالهاي مالي"},
                      .Prop = "DueXDateLedgerKind",
                      .Values = {dlkxSysMonths, dlkxPersianMonths, dlkxChristianMonths, dlkxDays, dlkxFY}},
                     {.Kind = F::Check, .Name = "cb_DueDateLedgerShowDates", .Caption = SShowDatesCaption},
                     {.Kind = F::Check,
                      .Name = "cb_DueDateLedgerHideNoDue",
                      .Caption = "جمع عمليات فاقد سررسيد در گزارش ظاهر نشود "},
                     {.Kind = F::Check,
                      .Name = "cb_DueDateLedgerHideOldDue",
                      .Caption = "جمع عمليات سررسيد گذشته در گزارش ظاهر نشود "},
                     {.Kind = F::Check,
                      .Name = "cb_DueDateLedgerHideWillDue",
                      .Caption = "جمع عمليات سررسيد آينده در گزارش ظاهر نشود "},
                     {.Kind = F::Check,
                      .Name = "cb_DueDateLedgerHideNoRemains",
                      .Caption = "سطرهاي سررسيد شده فاقد مانده ظاهر نشوند"}}) {}

// The 3 is a position in this page's five-item list, not a kind: position 3 is the days of the
// year, stored as dlkxDays, which is 5. TusfPeriodPage can compare with the constants because its
// list has the full ten items; here a new item placed before the days would require changing this
// number. With nothing selected the box stays enabled.
void TusfDueDateLedger::ApplyRules() { Enable("cb_DueDateLedgerShowDates", ItemIndex("cb_DueDateLedgerKind") != 3); }

// ---- analyses

TusfAnalysis::TusfAnalysis(TComponent* owner)
    : TusfTablePage(
          owner, 39, UbpUser,
          {{.Kind = F::Check, .Name = "cb_AnalysisIncludeNull", .Caption = "عمليات فاقد تفصيلي در گزارش ظاهر شوند"},
           {.Kind = F::Check, .Name = "cb_AnalysisNoZeroRem", .Caption = "سطرهاي فاقد مانده در گزارش ظاهر نشوند"}}) {}

namespace {
// Shared by the four lists of page 40, so a state has the same position in each: 0 shows a summed
// line, 1 leaves the entries out, 2 shows them. Reordering would alter what stored choices mean.
const std::vector<const char*> DocStateItems = {"به صورت سرجمع ظاهر شوند", "در گزارش ظاهر نشوند",
                                                "در گزارش ظاهر شوند"};
constexpr char SWaitDaysCaption[] = "زمان انتظار مدارك (تعداد روز تا نقد شدن) لحاظ شود";
}  // namespace

// Missing, past and future due dates get a three-way choice here, while page 41 offers plain boxes
// that hide or show.
TusfDocAnalysis::TusfDocAnalysis(TComponent* owner)
    : TusfTablePage(
          owner, 40, UbpUser,
          {{.Kind = F::Check, .Name = "cb_DocAnalysisIncludeWaitDays", .Caption = SWaitDaysCaption},
           {.Kind = F::Check, .Name = "cb_DocAnalysisHideNoDocs", .Caption = "عمليات فاقد مدرک در گزارش ظاهر نشوند"},
           {.Kind = F::List, .Name = "cb_DocAnalysisNoRemState", .Caption = "مدارک فاقد مانده", .Items = DocStateItems},
           {.Kind = F::List,
            .Name = "cb_DocAnalysisNoDueState",
            .Caption = "عمليات فاقد سررسيد",
            .Items = DocStateItems},
           {.Kind = F::List,
            .Name = "cb_DocAnalysisOldDueState",
            .Caption = "عمليات سررسيد گذشته",
            .Items = DocStateItems},
           {.Kind = F::List,
            .Name = "cb_DocAnalysisWillDueState",
            .Caption = "عمليات سررسيد آينده",
            .Items = DocStateItems}}) {}

TusfTransDocAnalysis::TusfTransDocAnalysis(TComponent* owner)
    : TusfTablePage(
          owner, 41, UbpUser,
          {{.Kind = F::Check, .Name = "cb_TransDocIncludeWaitDays", .Caption = SWaitDaysCaption},
           {.Kind = F::Check, .Name = "cb_TransDocHideNoDues", .Caption = "عمليات فاقد سررسيد در گزارش ظاهر نشوند "},
           {.Kind = F::Check, .Name = "cb_TransDocHideOldDues", .Caption = "عمليات سررسيد گذشته در گزارش ظاهر نشوند "},
           {.Kind = F::Check, .Name = "cb_TransDocHideDues", .Caption = "عمليات سررسيد شده در گزارش ظاهر نشوند "},
           {.Kind = F::Check, .Name = "cb_TransDocHideWillDues", .Caption = "عمليات سررسيد آينده در گزارش ظاهر نشوند "},
           {.Kind = F::Check, .Name = "cb_TransDocHideNoDocs", .Caption = "عمليات فاقد مدرك در گزارش ظاهر نشوند"}}) {}

// ---- the grouped multi-level balance

TusfMLBal::TusfMLBal(TComponent* owner)
    : TusfTablePage(owner, 75, UbpUser,
                    {{.Kind = F::Check,
                      .Name = "cb_AddNamePathTitle",
                      .Caption = "اسامي سطوح قبل به عنوان سرگروه بازنمايي شوند",
                      .Prop = "MLBAddNamePathTitle"},
                     {.Kind = F::Check,
                      .Name = "cb_HideNoRems",
                      .Caption = "موارد فاقد مانده بازنمايي نشوند",
                      .Prop = "MLBHideNoRems"}}) {
  // NextTop gives the first free height below the two boxes of the table, so the controls built by
  // hand move down by themselves if a field is added above.
  const int top = NextTop() + 4;
  auto* label = new TLabel(this);
  label->SetName(QStringLiteral("lbl_Groups"));
  label->SetParent(this);
  label->SetCaption(QString::fromUtf8(" نحوه گروهبندي"));
  label->SetBounds(8, top, 300, 18);
  lb_Groups = new TListBox(this);
  lb_Groups->SetName(QStringLiteral("lb_Groups"));
  lb_Groups->SetParent(this);
  lb_Groups->SetBounds(40, top + 22, 428, 180);
  // Each row holds the address of a member pointer, so the loop can fill btn_Add and the others,
  // together with the handler that belongs to the button.
  struct Btn {
    TButton** field;
    const char* name;
    const char* hint;
    void (TusfMLBal::*click)(TObject*);
  } buttons[] = {{&btn_Add, "btn_Add", "افزودن گروه به فهرست", &TusfMLBal::btn_AddClick},
                 {&btn_Delete, "btn_Delete", "حذف گروه از فهرست", &TusfMLBal::btn_DeleteClick},
                 {&btn_Up, "btn_Up", "انتقال گروه به بالا", &TusfMLBal::btn_UpClick},
                 {&bn_Down, "bn_Down", "انتقال گروه به پايين", &TusfMLBal::bn_DownClick}};
  // The column starts level with the list box. Buttons are 26 high and 30 apart, so the four take
  // 116 of the list's 180, and their right edge at 34 leaves 6 before the list at 40.
  int btnTop = top + 22;
  for (const Btn& b : buttons) {
    auto* btn = new TButton(this);
    btn->SetName(QString::fromLatin1(b.name));
    btn->SetParent(this);
    btn->SetHint(QString::fromUtf8(b.hint));
    btn->SetShowHint(true);
    btn->SetBounds(8, btnTop, 26, 26);
    // The handler is copied into the lambda because buttons is a local array that is gone once the
    // constructor returns, while the click comes later.
    btn->OnClick = [this, click = b.click](TObject* s) { (this->*click)(s); };
    *b.field = btn;
    btnTop += 30;
  }
  // Captions can be set once the loop has filled the member pointers. The two character codes are
  // the up and down triangles.
  btn_Add->SetCaption(QStringLiteral("+"));
  btn_Delete->SetCaption(QStringLiteral("-"));
  btn_Up->SetCaption(QString(QChar(0x25B2)));
  bn_Down->SetCaption(QString(QChar(0x25BC)));
}

// The last argument is the text to fall back on. Code 258, which is base 1 and level 2 (1 × 256 +
// 2), then appears as "258".
QString TusfMLBal::caption(int code) { return SettingsCaption(QString::fromLatin1(SCaptionMLBalLevel), code, QString::number(code)); }

// Keeps levels_ and the list box parallel: index i in one is index i in the other. Deleting and
// moving rely on this, so a code must not be added to one side alone.
void TusfMLBal::append(int code) {
  levels_.append(code);
  lb_Groups->Items()->Add(caption(code));
}

void TusfMLBal::AfterLoad() {
  // Both sides are emptied first, so loading the page again does not double the entries.
  levels_.clear();
  lb_Groups->Items()->Clear();
  QList<int> codes;
  AccCltApp()->GetSettings()->GetMLBGroups(&codes);
  for (int code : codes)
    append(code);
  // Levels are defined by the balance module's dialog.
  btn_Add->SetEnabled(FindSettingsMapping(QString::fromLatin1(SMapMLBalLevelDef)) != nullptr);
}

// Writes the codes as decimal numbers in list order, separated by a bare carriage return: 258
// followed by 513 becomes "258\r513". An empty list stores an empty string.
void TusfMLBal::AfterStore() {
  QStringList lines;
  for (int code : levels_)
    lines << QString::number(code);
  AccCltApp()->GetSettings()->MLBGroups = lines.join(QLatin1Char('\r'));
}

// Looks the registration up again instead of relying on the button's state, which was set when the
// page was loaded.
void TusfMLBal::btn_AddClick(TObject*) {
  const TSettingsMapping* define = FindSettingsMapping(QString::fromLatin1(SMapMLBalLevelDef));
  if (!define)
    return;
  // A negative result leaves the list as it is. Zero counts as a valid code.
  const int code = (*define)(0);
  if (code < 0)
    return;
  append(code);
  // Selecting the new entry lets the user move or delete it at once.
  lb_Groups->SetItemIndex(lb_Groups->Count() - 1);
}

void TusfMLBal::btn_DeleteClick(TObject*) {
  // The index is negative when nothing is selected, and it must be read before either side
  // shrinks.
  const int i = lb_Groups->ItemIndex();
  if (i < 0 || i >= levels_.size())
    return;
  levels_.removeAt(i);
  lb_Groups->Items()->Delete(i);
  // Keeps a selection so that repeated clicks go on deleting. Of three items, removing index 0
  // selects the one that slid into 0, and removing index 2 selects the new last one, 1.
  if (lb_Groups->Count() > 0)
    lb_Groups->SetItemIndex(i < lb_Groups->Count() ? i : lb_Groups->Count() - 1);
}

// Swaps the selected level with its neighbour; by is -1 for up and 1 for down. The test of i is
// needed besides those of j: with nothing selected, moving down gives i = -1 and j = 0, which
// looks like a valid target. The first item cannot go up nor the last down.
void TusfMLBal::move(int by) {
  const int i = lb_Groups->ItemIndex();
  const int j = i + by;
  if (i < 0 || j < 0 || j >= levels_.size())
    return;
  levels_.swapItemsAt(i, j);
  // The text is saved before position i is overwritten. The selection then follows the moved item,
  // so repeated clicks carry it further.
  const QString moved = lb_Groups->Items()->Strings(i);
  lb_Groups->Items()->SetString(i, lb_Groups->Items()->Strings(j));
  lb_Groups->Items()->SetString(j, moved);
  lb_Groups->SetItemIndex(j);
}

void TusfMLBal::btn_UpClick(TObject*) { move(-1); }
void TusfMLBal::bn_DownClick(TObject*) { move(1); }

void RegisterBalSettingsPages() {
  // Registers factories, not pages: a page is built when its factory is called with an owner.
  auto add = [](int id, TSettingsPageFactory f) { RegisterSettingsPage(id, UbpUser, std::move(f)); };
  add(29, [](TComponent* o) { return Create<TusfBal>(o); });
  add(30, [](TComponent* o) { return Create<TusfCFCAPBal>(o); });
  add(35, [](TComponent* o) { return Create<TusfDateLedger>(o); });
  add(36, [](TComponent* o) { return Create<TusfSetBrf>(o); });
  add(37, [](TComponent* o) { return Create<TusfCFCLedger>(o); });
  add(38, [](TComponent* o) { return Create<TusfDueDateLedger>(o); });
  add(39, [](TComponent* o) { return Create<TusfAnalysis>(o); });
  add(40, [](TComponent* o) { return Create<TusfDocAnalysis>(o); });
  add(41, [](TComponent* o) { return Create<TusfTransDocAnalysis>(o); });
  add(75, [](TComponent* o) { return Create<TusfMLBal>(o); });
}
