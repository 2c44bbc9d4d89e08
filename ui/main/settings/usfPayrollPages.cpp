/*
 * Registers the payroll pages for the user's settings; most are plain field tables, while the two
 * pages of aggregation levels have code of their own. Such a page edits a copy of the levels:
 * AfterLoad fills levels_ from the settings, an editor or a simple grid shows it, and AfterStore
 * copies it back. Which of the two is shown is decided in the constructor, by whether a levels
 * editor is registered at that time.
 */
#include "ui/main/settings/usfPayrollPages.h"

#include "client/Settings.h"
#include "client/ui/AccCltApp.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/StdCtrls.h"

namespace {

using F = TusfField;
constexpr auto UppUser = TSettingsPageMode::User;
constexpr int OtherDeptWage = TPrefFacility::OtherDeptWage;

// Shared by the grid and the editor. Both start at 8 and so end at 228, and the box below stands
// at 236.
constexpr int LevelsHeight = 220;

// Used by pages 85 and 87, which keep their choices in separate settings.
const std::vector<const char*> HasMainDataItems = {"تمام موارد", "فقط حقوقهای محاسبه شده",
                                                   "فقط رکوردهای \"دارای\" اطلاعات حقوق"};
constexpr char SHasMainDataLabel[] = "بازنمایی سطرها (از نظر اطلاعات اصلی)";
constexpr char SWageAllDeptsCaption[] = "شامل اطلاعات تمام بخشها";

using usf::UserPage;

}  // namespace

// ---- aggregation levels

TusfWARLevelsPage::TusfWARLevelsPage(TComponent* owner, bool forTranses)
    : TusfTablePage(owner, forTranses ? 83 : 81, UppUser,
                    {{.Kind = F::Check,
                      .Name = "cb_AddNamePathTitle",
                      .Caption = "اسامي سطوح قبل به عنوان سرگروه بازنمايي شوند.",
                      .Prop = forTranses ? "WTRARAddNamePathTitle" : "WARAddNamePathTitle"}}),
      forTranses_(forTranses),
      levels_(std::make_unique<TWARLevels>(this, forTranses)) {
  // The levels stand at the top, the box below them.
  Control("cb_AddNamePathTitle")->SetTop(LevelsHeight + 16);
  // With an editor registered, list_ stays null and AfterLoad makes the frame. Otherwise the grid
  // below shows the levels, and nothing is read back from it.
  if (FindSettingsLevelsEditor())
    return;
  list_ = new TStringGrid(this);
  list_->SetName(QStringLiteral("ARLevelsFrame"));
  list_->SetParent(Host());
  list_->SetBounds(8, 8, 444, LevelsHeight);
  list_->SetColCount(3);
  list_->SetFixedCols(0);
  list_->SetFixedRows(1);
  // The three widths add up to 440, just inside the grid's 444.
  list_->SetColWidths(0, 50);
  list_->SetColWidths(1, 200);
  list_->SetColWidths(2, 190);
  list_->SetCells(0, 0, QString::fromUtf8("ردیف"));
  list_->SetCells(1, 0, QString::fromUtf8("سطح سرجمع"));
  list_->SetCells(2, 0, QString::fromUtf8("توضيحات"));
  ARLevelsFrame = list_;
}

// Defined here because deleting levels_ needs the complete type of TWARLevels.
TusfWARLevelsPage::~TusfWARLevelsPage() = default;

// The live list in the settings, as opposed to the working copy in levels_.
TWARLevels* TusfWARLevelsPage::settingsLevels() const {
  TSettings* s = AccCltApp()->GetSettings();
  return forTranses_ ? s->WTRARLevels() : s->WARLevels();
}

// Gives an empty text if neither flag is set; the separator appears only between two parts.
QString TusfWARLevelsPage::LevelDescription(bool hideNulls, bool hideKindStr) {
  QString text = hideNulls ? QString::fromUtf8(SWARLevelHideNulls) : QString();
  if (hideKindStr) {
    if (!text.isEmpty())
      text += QStringLiteral(" / ");
    text += QString::fromUtf8(SWARLevelHideKindStr);
  }
  return text;
}

// The copy is filled first, since both the grid and the editor show what is in it.
void TusfWARLevelsPage::AfterLoad() {
  levels_->Assign(settingsLevels());
  if (list_) {
    fillList();
    return;
  }
  // The editor is bound to the copy as it now stands.
  if (ARLevelsFrame)
    ARLevelsFrame->Free();
  // Any earlier frame was freed above, so a repeated load does not stack two editors. The pointer
  // is used unchecked: a null list_ means the constructor found an editor, which must still be
  // registered now.
  ARLevelsFrame = (*FindSettingsLevelsEditor())(this, Host(), levels_.get(), forTranses_);
  ARLevelsFrame->SetBounds(8, 8, 444, LevelsHeight);
}

void TusfWARLevelsPage::fillList() {
  // One row goes to the headings, and at least one more is kept: no levels give 2 rows, three
  // levels give 4.
  list_->SetRowCount(std::max(levels_->Count(), 1) + 1);
  // Clears the first data row, which would otherwise keep its old text when the list has become
  // empty.
  for (int col = 0; col < 3; ++col)
    list_->SetCells(col, 1, QString());
  for (int i = 0; i < levels_->Count(); ++i) {
    const TWARLevel* l = levels_->Items(i);
    // Row 0 holds the headings, so level i goes to row i + 1, which is also its number counted
    // from one.
    list_->SetCells(0, i + 1, QString::number(i + 1));
    list_->SetCells(1, i + 1,
                    SettingsCaption(QString::fromLatin1(SCaptionWARLevelKind), l->Kind, QString::number(l->Kind)));
    list_->SetCells(2, i + 1, LevelDescription(l->HideNulls, l->HideKindStr));
  }
}

// Until this point changes stay in levels_, so the settings keep their old levels if the page is
// not stored.
void TusfWARLevelsPage::AfterStore() { settingsLevels()->Assign(levels_.get()); }

// ---- registration

void RegisterPayrollSettingsPages() {
  // These ids must be the ones the constructor of TusfWARLevelsPage passes on: 83 with forTranses,
  // 81 without.
  RegisterSettingsPage(81, UppUser, [](TComponent* o) { return Create<TusfWAR>(o); });
  RegisterSettingsPage(83, UppUser, [](TComponent* o) { return Create<TusfWTRAR>(o); });
  // The factory holds its own copies of id and fields, as it is used after this function has
  // returned.
  auto addPlain = [](int id, std::vector<TusfField> fields) {
    RegisterSettingsPage(id, UppUser, [id, fields](TComponent* o) { return UserPage(o, id, fields); });
  };
  addPlain(84, {{.Kind = F::Num,
                 .Name = "edt_WOUPrnIndent",
                 .Caption = usf::SIndentCaption,
                 .MaxLength = 5,
                 .Decimals = 1}});
  // cb_HasMainData and cb_AllDepts also occur on page 87; control names repeat across pages, and
  // Prop keeps the settings apart, with the endings _Inf here and _Rep there.
  usf::RegisterTablePage<TusfWInfParams>(85, TSettingsPageMode::User,
                                         {{.Kind = F::List,
                                           .Name = "cb_HasMainData",
                                           .Caption = SHasMainDataLabel,
                                           .Items = HasMainDataItems,
                                           .Prop = "WHasMainData_Inf"},
                                          {.Kind = F::Check,
                                           .Name = "cb_AllDepts",
                                           .Caption = SWageAllDeptsCaption,
                                           .Prop = "WAllDepts_Inf",
                                           .Facility = OtherDeptWage}});
  // The restart of page numbers hangs on the new page per report, through the name in Enables.
  addPlain(86, {{.Kind = F::Check,
                 .Name = "cb_MDPrnHideEmpty",
                 .Caption = "موارد فاقد جزییات چاپ نشوند",
                 .Prop = "WPrnHideEmpty"},
                {.Kind = F::Check,
                 .Name = "cb_MDPrnForceNewPage",
                 .Caption = "هر گزارش در يك صفحه جداگانه چاپ شود",
                 .Prop = "WPrnForceNewPage",
                 .Enables = {"cb_MDPrnResetPageNum"}},
                {.Kind = F::Check,
                 .Name = "cb_MDPrnResetPageNum",
                 .Caption = "شماره صفحه در هر گزارش از يك آغاز شود",
                 .Prop = "WPrnResetPageNum"}});
  // The two fields shared with page 85 need their own Prop here, or both pages would change the
  // same setting.
  addPlain(87, {{.Kind = F::List,
                 .Name = "cb_HasMainData",
                 .Caption = SHasMainDataLabel,
                 .Items = HasMainDataItems,
                 .Prop = "WHasMainData_Rep"},
                {.Kind = F::List,
                 .Name = "cb_RTMainState",
                 .Caption = "وضعیت اطلاعات اصلی حقوق (معوقه)",
                 .Items = {"آخرين حقوق ثبت شده", "تفاوت ناشي از معوقه", "وضعيت پيش از معوقه"},
                 .Prop = "WRTMainState"},
                {.Kind = F::Check,
                 .Name = "cb_AllDepts",
                 .Caption = SWageAllDeptsCaption,
                 .Prop = "WAllDepts_Rep",
                 .Facility = OtherDeptWage},
                {.Kind = F::Check,
                 .Name = "cb_TRConfirmedOnly",
                 .Caption = "فقط حاوی رخدادهای تایید شده",
                 .Prop = "WTRConfirmedOnly"}});
  addPlain(88, {{.Kind = F::Check,
                 .Name = "cb_HasBPData",
                 .Caption = "فقط رکوردهای دارای سابقه معوقه بازنمایی شوند",
                 .Prop = "WHasBPData"}});
}
