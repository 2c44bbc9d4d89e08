/*
 * Turns tables of TusfControl entries into the settings pages for accounting reports. TusfPropPage
 * creates one widget per entry, and the derived pages supply only an id, a table and, in one case,
 * a group caption. LoadPage copies the session's TSettings into the widgets and StorePage copies
 * them back, both pairing controls_, widgets_ and forced_ by index. LoadPage has to run before
 * StorePage, because it fills the widgets and marks the entries the user has no right to change.
 * RegisterAccReportSettingsPages files a factory for each page under its id in user mode.
 */
#include "ui/main/settings/usfAccPrn.h"

#include "client/Settings.h"
#include "client/ui/AccCltApp.h"
#include "controls/ZfdBaseEdit.h"
#include "platform/ui/StdCtrls.h"

namespace {

using C = TusfControl;

// The captions here are each shared by two pages; those used by a single page stand in that page's
// table.
constexpr char SUapIndentCaption[] = "فرورفتگي متن در سطوح مختلف (ميليمتر)";
constexpr char SCreIndentCaption[] = "فرورفتگي سطرهاي بستانكار (ميليمتر)";
constexpr char SCalcKindCaption[] = "نحوه محاسبه";
constexpr char STillSumCaption[] = " جمع عمليات تا ابتداي محدوده";
// The position of an item is the value kept in the settings: 0 puts the sum at the start of the
// report, 1 at the end and 2 leaves it out. Reordering the items would change the meaning of
// values already stored.
const std::vector<const char*> TillSumItems = {"در ابتداي گزارش منعكس شود", "در انتهاي گزارش منعكس شود",
                                               "در گزارش منعكس نشود"};

// Checks and radio groups are PageWidth - 16 = 444 wide and start at 8, so inside a group box of
// 460 they end at 452 and keep the same margin of 8 on both sides.
constexpr int PageLeft = 8, PageWidth = 460, RowHeight = 24;

// The property name of a control: its name after the prefix.
QString baseName(const char* name) { return QString::fromLatin1(name).section(QLatin1Char('_'), 1); }

}  // namespace

// Lays the table out downwards, with top as the position of the next row. A Check moves it by 24,
// a List or an Indent by 28, and a Radio with three items by 24 + 22 * 3 + 6 = 96, so the three
// controls of page 21 start at 8, 36 and 132. The body reads controls_, since the parameter has
// been moved from.
TusfPropPage::TusfPropPage(TComponent* owner, int pageId, std::vector<TusfControl> controls, const char* groupCaption)
    : TusfBase(owner), pageId_(pageId), controls_(std::move(controls)) {
  TWinControl* parent = this;
  int top = 8;
  if (groupCaption) {
    auto* gb = new TGroupBox(this);
    gb->SetName(QStringLiteral("gb_Controls"));
    gb->SetParent(this);
    gb->SetCaption(QString::fromUtf8(groupCaption));
    // Allows one RowHeight per entry, which is what a Check takes. The five checks of page 13 give
    // 28 + 24 * 5 = 148, and the last of them ends at 22 + 4 * 24 + 20 = 138. Other kinds are
    // taller and would need a different sum.
    gb->SetBounds(PageLeft, top, PageWidth, 28 + RowHeight * int(controls_.size()));
    parent = gb;
    top = 22;
  }
  for (const TusfControl& c : controls_) {
    const QString name = QString::fromLatin1(c.Name);
    const QString caption = QString::fromUtf8(c.Caption);
    TControl* w = nullptr;
    // Reads top and parent by reference, so a case has to call it before moving top on to the next
    // row. The name comes from the control's: cb_JrnlKind gets lbl_JrnlKind.
    auto label = [&](int width) {
      auto* l = new TLabel(this);
      l->SetName(QStringLiteral("lbl_") + baseName(c.Name));
      l->SetParent(parent);
      l->SetCaption(caption);
      l->SetBounds(PageLeft + 120, top + 3, width, 18);
    };
    switch (c.Kind) {
      case C::Check: {
        auto* b = new TCheckBox(this);
        b->SetCaption(caption);
        b->SetBounds(PageLeft, top, PageWidth - 16, 20);
        // Goes through the whole table again, so the handler need not know which box was clicked.
        b->OnClick = [this](TObject*) { updateDependents(); };
        w = b;
        top += RowHeight;
        break;
      }
      case C::List: {
        label(PageWidth - 130);
        auto* cb = new TComboBox(this);
        cb->SetStyle(csDropDownList);
        for (const char* item : c.Items)
          cb->Items()->Add(QString::fromUtf8(item));
        cb->SetBounds(PageLeft, top, 200, 21);
        w = cb;
        top += RowHeight + 4;
        break;
      }
      case C::Radio: {
        auto* rg = new TRadioGroup(this);
        rg->SetCaption(caption);
        for (const char* item : c.Items)
          rg->Items()->Add(QString::fromUtf8(item));
        const int height = 24 + 22 * int(c.Items.size());
        rg->SetBounds(PageLeft, top, PageWidth - 16, height);
        w = rg;
        top += height + 6;
        break;
      }
      case C::Indent: {
        label(PageWidth - 130);
        auto* e = new TZfdNumEdit(this);
        e->SetFracCount(1);
        e->SetMaxLength(5);
        e->SetBounds(PageLeft, top, 60, 21);
        w = e;
        top += RowHeight + 4;
        break;
      }
    }
    // Shared by all kinds, so each case must leave its widget in w. The page owns the widget even
    // when a group box is its parent, which lets FindComponent on the page find it by name.
    // Pushing one widget per entry keeps widgets_ in step with controls_.
    w->SetName(name);
    w->SetParent(parent);
    widgets_.push_back(w);
  }
  forced_.assign(controls_.size(), false);
}

// Which member pointer is read depends on Kind: Flag for a Check, Index for a List or a Radio,
// Millimetres for an Indent. An entry must set the one that fits its kind, here and in StorePage.
void TusfPropPage::LoadPage() {
  TAccCltApp* app = AccCltApp();
  TSettings* s = app->GetSettings();
  for (size_t i = 0; i < controls_.size(); ++i) {
    const TusfControl& c = controls_[i];
    // Facility 0 means that no right is needed. Without the right, a Check shows ForcedValue
    // instead of the setting and is disabled: if AccPrnAllDepts is true but the user lacks
    // OtherDeptAccs, the box appears unticked. The setting itself is not touched.
    forced_[i] = c.Facility != 0 && !app->HasRight(c.Facility);
    switch (c.Kind) {
      case C::Check: static_cast<TCheckBox*>(widgets_[i])->SetChecked(forced_[i] ? c.ForcedValue : s->*c.Flag); break;
      case C::List: static_cast<TComboBox*>(widgets_[i])->SetItemIndex(s->*c.Index); break;
      case C::Radio: static_cast<TRadioGroup*>(widgets_[i])->SetItemIndex(s->*c.Index); break;
      case C::Indent: static_cast<TZfdNumEdit*>(widgets_[i])->SetAsFloat(s->*c.Millimetres); break;
    }
    widgets_[i]->SetEnabled(!forced_[i]);
  }
  // Has to follow the loop, which enables every entry that is not forced, including a box whose
  // governing box is unticked.
  updateDependents();
}

// Writes into the session's TSettings only; nothing is sent or saved from here. A box disabled by
// updateDependents is still stored, so its tick survives while the governing box is off.
void TusfPropPage::StorePage() {
  TSettings* s = AccCltApp()->GetSettings();
  for (size_t i = 0; i < controls_.size(); ++i) {
    // The widget shows ForcedValue and not the user's choice; storing it would overwrite a setting
    // the user has no right to change.
    if (forced_[i])
      continue;
    const TusfControl& c = controls_[i];
    switch (c.Kind) {
      case C::Check: s->*c.Flag = static_cast<TCheckBox*>(widgets_[i])->Checked(); break;
      case C::List: s->*c.Index = static_cast<TComboBox*>(widgets_[i])->ItemIndex(); break;
      case C::Radio: s->*c.Index = static_cast<TRadioGroup*>(widgets_[i])->ItemIndex(); break;
      case C::Indent: s->*c.Millimetres = double(static_cast<TZfdNumEdit*>(widgets_[i])->GetAsFloat()); break;
    }
  }
}

// Makes each target named in Enables usable only while its governing box is ticked. The cast to
// TCheckBox means that only Check entries may set Enables. A name that matches no control is
// passed over silently, so a misspelt one just leaves its target independent.
void TusfPropPage::updateDependents() {
  for (size_t i = 0; i < controls_.size(); ++i) {
    if (!controls_[i].Enables)
      continue;
    if (auto* target = dynamic_cast<TControl*>(FindComponent(QString::fromLatin1(controls_[i].Enables))))
      target->SetEnabled(static_cast<TCheckBox*>(widgets_[i])->Checked());
  }
}

// ---- the pages

TusfAccPrn::TusfAccPrn(TComponent* owner)
    : TusfPropPage(owner, 5,
                   {{.Kind = C::Check,
                     .Name = "cb_AccPrnAllDepts",
                     .Caption = "گزارش حاوي حسابهاي تمام بخشها",
                     .Flag = &TSettings::AccPrnAllDepts,
                     .Facility = TPrefFacility::OtherDeptAccs,
                     .ForcedValue = false},
                    {.Kind = C::Check,
                     .Name = "cb_AccPrnHideFree",
                     .Caption = "حسابهاي غير وابسته به بخشها (عمومي) چاپ نشوند",
                     .Flag = &TSettings::AccPrnHideFree,
                     .Facility = TPrefFacility::FreeAccs,
                     .ForcedValue = true},
                    {.Kind = C::Indent,
                     .Name = "edt_AccPrnIndent",
                     .Caption = SUapIndentCaption,
                     .Millimetres = &TSettings::AccPrnIndent}}) {}

// Both forced values narrow the report: without OtherDeptDets the box for all departments shows
// unticked, and without FreeDets the box that hides the general ones shows ticked.
TusfDetPrn::TusfDetPrn(TComponent* owner)
    : TusfPropPage(owner, 6,
                   {{.Kind = C::Check,
                     .Name = "cb_DetPrnAllDepts",
                     .Caption = "گزارش حاوي تفصيليهاي تمام بخشها",
                     .Flag = &TSettings::DetPrnAllDepts,
                     .Facility = TPrefFacility::OtherDeptDets,
                     .ForcedValue = false},
                    {.Kind = C::Check,
                     .Name = "cb_DetPrnHideFree",
                     .Caption = "تفصيليهاي غير وابسته به بخشها (عمومي) چاپ نشوند",
                     .Flag = &TSettings::DetPrnHideFree,
                     .Facility = TPrefFacility::FreeDets,
                     .ForcedValue = true},
                    {.Kind = C::Indent,
                     .Name = "edt_DetPrnIndent",
                     .Caption = SUapIndentCaption,
                     .Millimetres = &TSettings::DetPrnIndent}}) {}

TusfArtSelect::TusfArtSelect(TComponent* owner)
    : TusfPropPage(owner, 9,
                   {{.Kind = C::Check,
                     .Name = "cb_ArtSelectAllDepts",
                     .Caption = "ملاحظه اسناد تمام بخشها",
                     .Flag = &TSettings::ArtSelectAllDepts}}) {}

// Restarting the page number for each document can be chosen only while each document starts on a
// new page. Enables must repeat the Name of the other entry exactly.
TusfArtPrn::TusfArtPrn(TComponent* owner)
    : TusfPropPage(owner, 10,
                   {{.Kind = C::Check,
                     .Name = "cb_ArtPrnForceNewPage",
                     .Caption = "هر سند در يك صفحه جداگانه چاپ شود",
                     .Flag = &TSettings::ArtPrnForceNewPage,
                     .Enables = "cb_ArtPrnResetPageNum"},
                    {.Kind = C::Check,
                     .Name = "cb_ArtPrnResetPageNum",
                     .Caption = "شماره صفحه در هر سند از يك آغاز شود",
                     .Flag = &TSettings::ArtPrnResetPageNum},
                    {.Kind = C::Indent,
                     .Name = "edt_ArtPrnCreIndent",
                     .Caption = SCreIndentCaption,
                     .Millimetres = &TSettings::ArtPrnCreIndent},
                    {.Kind = C::Check,
                     .Name = "cb_ArtPrnMainAccBold",
                     .Caption = "حسابهاي كل موكد (Bold) چاپ شوند [در فرم KDM]",
                     .Flag = &TSettings::ArtPrnMainAccBold},
                    {.Kind = C::Indent,
                     .Name = "edt_ArtPrnDetCreIndent",
                     .Caption = "فرورفتگي سطرهاي جزء بستانكار (ميليمتر) [در فرم KDM]",
                     .Millimetres = &TSettings::ArtPrnDetCreIndent}}) {}

// The first box governs only the second; the last two stay usable whatever it says.
TusfRctPrn::TusfRctPrn(TComponent* owner)
    : TusfPropPage(owner, 11,
                   {{.Kind = C::Check,
                     .Name = "cb_RctPrnForceNewPage",
                     .Caption = "هر رسيد در يك صفحه جداگانه چاپ شود",
                     .Flag = &TSettings::RctPrnForceNewPage,
                     .Enables = "cb_RctPrnResetPageNum"},
                    {.Kind = C::Check,
                     .Name = "cb_RctPrnResetPageNum",
                     .Caption = "شماره صفحه در هر رسيد از يك آغاز شود",
                     .Flag = &TSettings::RctPrnResetPageNum},
                    {.Kind = C::Check,
                     .Name = "cb_RctPrnHideMinorPart",
                     .Caption = "سطرهاي فرعي (طرف حسابها) چاپ نشوند",
                     .Flag = &TSettings::RctPrnHideMinorPart},
                    {.Kind = C::Check,
                     .Name = "cb_RctPrnColorCanceled",
                     .Caption = "در چاپ فهرست، رسيدهاي باطل شده با رنگ مشخص شوند",
                     .Flag = &TSettings::RctPrnColorCanceled}}) {}

// Only the choice of all departments depends on a right; the one for all fiscal years names none.
TusfCFCDocs::TusfCFCDocs(TComponent* owner)
    : TusfPropPage(owner, 12,
                   {{.Kind = C::Check,
                     .Name = "cb_CFCDocsAllDepts",
                     .Caption = "وضعيت مدارك با توجه به اسناد تمام بخشها تعيين شود",
                     .Flag = &TSettings::CFCDocsAllDepts,
                     .Facility = TPrefFacility::OtherDeptDocs,
                     .ForcedValue = false},
                    {.Kind = C::Check,
                     .Name = "cb_CFCDocsAllFYs",
                     .Caption = "وضعيت مدارك با توجه به اسناد تمام سالهاي مالي تعيين شود",
                     .Flag = &TSettings::CFCDocsAllFYs}}) {}

// The one page here that passes a group caption, so its checks sit inside gb_Controls. The caption
// introduces the list: each box names an error whose documents are to appear in the report.
TusfCFCDocsCtrl::TusfCFCDocsCtrl(TComponent* owner)
    : TusfPropPage(owner, 13,
                   {{.Kind = C::Check,
                     .Name = "cb_CFCDocsCtrlMultiBal",
                     .Caption = "داراي مانده در بيش از يک حساب يا تفصيلي",
                     .Flag = &TSettings::CFCDocsCtrlMultiBal},
                    {.Kind = C::Check,
                     .Name = "cb_CFCDocsCtrlBalInCashType",
                     .Caption = "داراي مانده براي مدرک از نوع دريافت نقدي يا پرداخت نقدي",
                     .Flag = &TSettings::CFCDocsCtrlBalInCashType},
                    {.Kind = C::Check,
                     .Name = "cb_CFCDocsCtrlBalTypeDifDocType",
                     .Caption = "نوع مانده (بدهکار يا بستانکار) غيرمنطبق با ماهيت مدرک",
                     .Flag = &TSettings::CFCDocsCtrlBalTypeDifDocType},
                    {.Kind = C::Check,
                     .Name = "cb_CFCDocsCtrlBalAmntDifDocAmnt",
                     .Caption = "داراي مانده متفاوت با مبلغ مدرک",
                     .Flag = &TSettings::CFCDocsCtrlBalAmntDifDocAmnt},
                    {.Kind = C::Check,
                     .Name = "cb_CFCDocsCtrlCashTransWithBal",
                     .Caption = "داراي مانده در حساب يا تفصيلي همراه با رخداد نقدي",
                     .Flag = &TSettings::CFCDocsCtrlCashTransWithBal}},
                   " مدارک داراي خطاهاي زير در گزارش ظاهر شوند  ") {}

// Uses the same right, OtherDeptDocs, as page 12, so a user without it sees the first box unticked
// and disabled on both pages.
TusfArtParams::TusfArtParams(TComponent* owner)
    : TusfPropPage(owner, 14,
                   {{.Kind = C::Check,
                     .Name = "cb_ArtParamsAllDepts",
                     .Caption = "اسناد تمام بخشها در گزارشها لحاظ شوند",
                     .Flag = &TSettings::ArtParamsAllDepts,
                     .Facility = TPrefFacility::OtherDeptDocs,
                     .ForcedValue = false},
                    {.Kind = C::Check,
                     .Name = "cb_ArtParamsAllFYs",
                     .Caption = "اسناد تمام سالهاي مالي در گزارشها لحاظ شوند",
                     .Flag = &TSettings::ArtParamsAllFYs},
                    {.Kind = C::Check,
                     .Name = "cb_ArtParamsIncludeDraft",
                     .Caption = "اسناد پيش نويس در گزارشها لحاظ شوند",
                     .Flag = &TSettings::ArtParamsIncludeDraft},
                    {.Kind = C::Check,
                     .Name = "cb_ArtParamsNonNative",
                     .Caption = "اسناد تایید شده نرمافزارها به صورت اسناد حسابداری دیده شوند",
                     .Flag = &TSettings::ArtParamsNonNative}}) {}

// Here the governing box is the second entry and its target the third; the first and the last are
// independent.
TusfMDPrn::TusfMDPrn(TComponent* owner)
    : TusfPropPage(owner, 20,
                   {{.Kind = C::Check,
                     .Name = "cb_MDPrnHideEmpty",
                     .Caption = "حسابها (يا تفصيليها يا نهادها)ي فاقد عمليات چاپ نشوند",
                     .Flag = &TSettings::MDPrnHideEmpty},
                    {.Kind = C::Check,
                     .Name = "cb_MDPrnForceNewPage",
                     .Caption = "هر حساب (يا تفصيلي يا نهاد) در يك صفحه جداگانه چاپ شود",
                     .Flag = &TSettings::MDPrnForceNewPage,
                     .Enables = "cb_MDPrnResetPageNum"},
                    {.Kind = C::Check,
                     .Name = "cb_MDPrnResetPageNum",
                     .Caption = "شماره صفحه در هر حساب (يا تفصيلي يا نهاد) از يك آغاز شود",
                     .Flag = &TSettings::MDPrnResetPageNum},
                    {.Kind = C::Indent,
                     .Name = "edt_MDPrnCreIndent",
                     .Caption = SCreIndentCaption,
                     .Millimetres = &TSettings::MDPrnCreIndent}}) {}

// JrnlKind is the item's position: 0 totals by document, 1 by day of the year, 2 makes no totals.
// New items belong at the end, so that stored values keep their meaning.
TusfJrnl::TusfJrnl(TComponent* owner)
    : TusfPropPage(owner, 21,
                   {{.Kind = C::List,
                     .Name = "cb_JrnlKind",
                     .Caption = SCalcKindCaption,
                     .Items = {"اخذ سرجمع برحسب اسناد", "اخذ سرجمع برحسب روزهاي سال", "بدون اخذ سرجمع"},
                     .Index = &TSettings::JrnlKind},
                    {.Kind = C::Radio,
                     .Name = "rg_JrnlTillSumState",
                     .Caption = STillSumCaption,
                     .Items = TillSumItems,
                     .Index = &TSettings::JrnlTillSumState},
                    {.Kind = C::Indent,
                     .Name = "edt_JrnlPrnCreIndent",
                     .Caption = "فرورفتگي سطرهاي بستانكار در چاپ دفتر روزنامه (ميليمتر)",
                     .Millimetres = &TSettings::JrnlPrnCreIndent}}) {}

// The numbering differs from JrnlKind: here 0 makes no totals and 1 totals by document, so the two
// lists cannot be merged without converting stored values.
TusfLedger::TusfLedger(TComponent* owner)
    : TusfPropPage(owner, 22,
                   {{.Kind = C::List,
                     .Name = "cb_LedgerKind",
                     .Caption = SCalcKindCaption,
                     .Items = {"بدون اخذ سرجمع", "اخذ سرجمع برحسب اسناد"},
                     .Index = &TSettings::LedgerKind},
                    {.Kind = C::Radio,
                     .Name = "rg_LedgerTillSumState",
                     .Caption = STillSumCaption,
                     .Items = TillSumItems,
                     .Index = &TSettings::LedgerTillSumState}}) {}

// Each id is written twice, here and in the page's constructor, and the two must agree, because
// the registry knows the page by one and the page itself keeps the other.
void RegisterAccReportSettingsPages() {
  // All of these are user pages, so the mode is fixed here. Only factories are handed over; a page
  // is built when its factory is called with an owner.
  auto add = [](int id, TSettingsPageFactory f) { RegisterSettingsPage(id, TSettingsPageMode::User, std::move(f)); };
  add(5, [](TComponent* o) { return Create<TusfAccPrn>(o); });
  add(6, [](TComponent* o) { return Create<TusfDetPrn>(o); });
  add(9, [](TComponent* o) { return Create<TusfArtSelect>(o); });
  add(10, [](TComponent* o) { return Create<TusfArtPrn>(o); });
  add(11, [](TComponent* o) { return Create<TusfRctPrn>(o); });
  add(12, [](TComponent* o) { return Create<TusfCFCDocs>(o); });
  add(13, [](TComponent* o) { return Create<TusfCFCDocsCtrl>(o); });
  add(14, [](TComponent* o) { return Create<TusfArtParams>(o); });
  add(20, [](TComponent* o) { return Create<TusfMDPrn>(o); });
  add(21, [](TComponent* o) { return Create<TusfJrnl>(o); });
  add(22, [](TComponent* o) { return Create<TusfLedger>(o); });
}
