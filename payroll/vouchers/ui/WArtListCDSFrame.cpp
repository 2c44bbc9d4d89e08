/*
 * Shows and prints a read-only list of payroll vouchers chosen by a comma-separated key list.
 * ShowList normalises the keys, requires the browsing right, creates the frame and runs the
 * report; ApplyParams then turns the stored keys into the condition on the main definition. The
 * print template puts the same condition on its own definition, so screen and paper cover the same
 * vouchers. Viewing goes out through TArtDispatcher, with the key and department read from the
 * current row. RegisterWArtListKinds offers the list and its print under one kind number.
 */
#include "payroll/vouchers/ui/WArtListCDSFrame.h"

#include "accounting/vouchers/ui/ArtBaseDD_DM.h"
#include "accounting/vouchers/ui/ArtDispatcher.h"
#include "accounting/vouchers/ui/ArtListCDSFrame.h"
#include "accounting/vouchers/ui/ModuleUpdateArtFrame.h"
#include "client/BaseSettings.h"
#include "client/ui/AccCltApp.h"
#include "controls/ZfdDBGrid.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "platform/data/ConnectionBroker.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/ToolBar.h"
#include "ui/framework/CodeListFrames.h"
#include "ui/framework/ZpdPrintDlg.h"
#include "ui/main/DefKinds.h"

// Outside any namespace: the resource's initializer is a global function.
static void initWArtListFormResources() { Q_INIT_RESOURCE(wvouchersforms); }

VIVUR_DEFINE_CLASS(TWArtListCDSFrame, TReportCDSFrame, nullptr, [](TClassBuilder<TWArtListCDSFrame>& b) {
  using F = TWArtListCDSFrame;
  b.MemberField("dbg_List", &F::dbg_List);
  b.Method("btn_ViewClick", &F::btn_ViewClick);
  b.Method("mi_ViewMstArtClick", &F::mi_ViewMstArtClick);
})
VIVUR_DEFINE_CLASS(TWArtListPrnTmpl, TSimpleTemplate, nullptr, [](TClassBuilder<TWArtListPrnTmpl>&) {})

namespace {

QString walFa(const char* s) { return QString::fromUtf8(s); }

TAccCltApp& walApp() {
  TAccCltApp* a = AccCltApp();
  if (!a)
    throw Exception(QStringLiteral("No accounting application object"));
  return *a;
}

TArtBaseDD_DM& walDD() {
  if (!ArtBaseDD_DM)
    throw Exception(QStringLiteral("Sys Error: the voucher list's definitions are not made"));
  return *ArtBaseDD_DM;
}

// The saved column set is chosen when the application and its settings exist; otherwise ZfdNum
// keeps the value TReportParams gave it.
std::unique_ptr<TReportParams> walParams() {
  auto p = std::make_unique<TReportParams>(walDD().dd_WArtList, WArtListFormKind, 3, true, nullptr);
  if (TAccCltApp* a = AccCltApp(); a && a->Settings)
    p->ZfdNum = a->Settings->GetFormDefNum(WArtListFormKind);
  return p;
}

// True when the held modifiers are exactly the one asked for. A state of -1 means none of Ctrl,
// Shift and Alt; ssShift means Shift alone, so Ctrl+Shift fails both tests.
bool walOnly(TShiftState shift, int state) {
  return (shift & ((1u << ssCtrl) | (1u << ssShift) | (1u << ssAlt))) == (state < 0 ? 0u : (1u << state));
}

// Called among the arguments of the template's base constructor, so the right is required before
// any part of the template is built.
TDataDef* walViewForPrint() {
  walApp().RequireRight(FacBrowseWageArts);
  return walDD().dd_WArtList;
}

int walPrintForm() {
  TAccCltApp& a = walApp();
  return a.Settings ? a.Settings->GetMDDefNum(WArtListFormKind) : 0;
}

}  // namespace

// Empty parts are skipped, so "12,, 15" gives "12,15" and "," gives an empty text. Duplicates and
// the order of the keys are kept.
QString WArtListKeys(const QString& keys) {
  QStringList out;
  for (const QString& part : keys.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
    bool ok = false;
    const int key = part.trimmed().toInt(&ok);
    // toInt also fails on a number too large for int, so such a key raises just as a word, a zero
    // or a negative one does.
    if (!ok || key <= 0)
      throw Exception(QStringLiteral("Sys Error: wrong payroll voucher key list \"%1\"").arg(keys));
    out << QString::number(key);
  }
  return out.join(QLatin1Char(','));
}

// A null definition is left alone. The same condition text restricts both the voucher list and the
// joined totals, which keeps the two on the same set of vouchers.
void ApplyWArtListKeys(TDataSetDef* dsd, const QString& keys) {
  if (!dsd)
    return;
  // The keys are made integers again: the text goes into the statement.
  const QString cond = QStringLiteral("%1 in (%2)").arg(QStringLiteral("art_Key"), WArtListKeys(keys));
  dsd->WhereClause = cond;
  // The line counts and totals of the listed vouchers' own lines, grouped
  // by the voucher that originated them.
  if (TDSDJoinTable* j = dsd->FindJoinTable(QStringLiteral("_ATSSQ")))
    j->TableSQL = TArtBaseDD_DM::LineCountJoinSQL(4, cond);
  // Fields the code needs are requested even if the user's column set leaves them out: the view
  // commands read art_Key, art_Dept and art_MstArtKey by name.
  for (const char* n : {"art_Key", "art_Dept", "art_MstArtKey", "art_ATSDeb", "art_ATSCre", "art_ATSCount"})
    dsd->UseFieldByName(QString::fromLatin1(n), true);
}

// ---- the list ----

TWArtListCDSFrame::TWArtListCDSFrame(const QString& keys) : TReportCDSFrame(walParams()), keys_(keys) {
  // Registers the compiled-in resource that DfmResources reads from; in a static library Qt does
  // not do this by itself.
  initWArtListFormResources();
}

QStringList TWArtListCDSFrame::DfmResources() const {
  return TReportCDSFrame::DfmResources() << DfmResourceText(QStringLiteral(":/wvouchersforms/TWArtListCDSFrame.dfm"));
}

void TWArtListCDSFrame::AfterConstruction() {
  TReportCDSFrame::AfterConstruction();
  SetCaption(walFa(SWArtListTitle));
  MstSearchField = QStringLiteral("art_Desc");
}

// An empty list returns null before the right is even asked for, so callers must be ready for
// null.
TWArtListCDSFrame* TWArtListCDSFrame::ShowList(const QString& keys) {
  const QString list = WArtListKeys(keys);
  if (list.isEmpty())
    return nullptr;
  walApp().RequireRight(FacBrowseWageArts);
  auto* f = Create<TWArtListCDSFrame>(list);
  try {
    f->RunReport(false, true);
  } catch (...) {
    // A frame whose report failed to run has not been handed to anyone yet, so it is freed here
    // before the exception goes on.
    f->Free();
    throw;
  }
  return f;
}

void TWArtListCDSFrame::ApplyParams() { ApplyWArtListKeys(MainDSD, keys_); }

void TWArtListCDSFrame::DoCreate() {
  DynCDS->RegisterFrame(this);
  TReportCDSFrame::DoCreate();
  // A design instance stops here and keeps its buttons visible, without the menu and the click
  // handlers.
  if (DesignInstance)
    return;
  DynCDS->ReadOnly = true;
  EscCloses = true;
  // A button may be absent from the form, hence the null test on each one.
  for (TToolButton* b :
       {btn_Delete, btn_Insert, btn_GridEdit, btn_EditByDlg, btn_CancelUpdates, btn_ApplyUpdates, btn_SaveAndNew,
        btn_Options, btn_Filter, sep_FilterBtn, btn_LastPage, btn_NextPage, btn_PrevPage, btn_FirstPage, sep_Page})
    if (b)
      b->SetVisible(false);
  if (pnl_PageNum)
    pnl_PageNum->SetVisible(false);
  if (tb_Detail)
    tb_Detail->SetVisible(false);
  ViewMenu = Create<TPopupMenu>(this);
  ViewMenu->SetName(QStringLiteral("ViewMenu"));
  auto item = [this](const char* name, const char* caption, std::function<void(TObject*)> click) {
    auto* m = Create<TMenuItem>(this);
    m->SetName(QString::fromLatin1(name));
    m->SetCaption(walFa(caption));
    m->OnClick = std::move(click);
    ViewMenu->Items()->Add(m);
    return m;
  };
  mi_ViewArt = item("mi_ViewArt", "ملاحظه سند تحت مكاننما", [this](TObject* s) { btn_ViewClick(s); });
  mi_ViewMstArt = item("mi_ViewMstArt", SArtViewAccArt, [this](TObject* s) { mi_ViewMstArtClick(s); });
  if (btn_View) {
    btn_View->SetHint(walFa("ملاحظه سند تحت مكاننما (Enter)"));
    // The button itself opens the payroll voucher, and its arrow drops the menu that also leads to
    // the accounting voucher.
    btn_View->SetStyle(tbsDropDown);
    btn_View->SetDropdownMenu(ViewMenu);
    btn_View->OnClick = [this](TObject* s) { btn_ViewClick(s); };
  }
  if (dbg_List)
    dbg_List->OnDblClick = [this](TObject* s) { btn_ViewClick(s); };
}

// Enter views the payroll voucher and Shift+Enter the accounting one. A handled key is zeroed and
// does not reach the base; Enter goes on to the base when ClickBarButton returns false, while
// Shift+Enter is consumed even with the menu item disabled.
void TWArtListCDSFrame::FrameKeyDown(quint16& key, TShiftState shift) {
  bool done = false;
  if (key == 13 && walOnly(shift, -1))
    done = ClickBarButton(tb_Master, btn_View);
  else if (key == 13 && walOnly(shift, ssShift)) {
    if (mi_ViewMstArt && mi_ViewMstArt->Enabled())
      mi_ViewMstArt->Click();
    done = true;
  }
  if (done) {
    key = 0;
    return;
  }
  TReportCDSFrame::FrameKeyDown(key, shift);
}

void TWArtListCDSFrame::btn_ViewClick(TObject*) {
  if (!DynCDS->Active() || DynCDS->IsEmpty())
    return;
  // The sixth argument is 4 for a payroll voucher; mi_ViewMstArtClick passes 0 there for the
  // accounting one.
  TArtDispatcher::ShowArt(DynCDS->GetFieldInt(QStringLiteral("art_Key")), false, 0, false, false, 4,
                          DynCDS->GetFieldInt(QStringLiteral("art_Dept")));
}

void TWArtListCDSFrame::mi_ViewMstArtClick(TObject*) {
  if (!DynCDS->Active() || DynCDS->IsEmpty())
    return;
  TField* mst = DynCDS->FieldByName(QStringLiteral("art_MstArtKey"));
  // A null key and a key below 1 both count as having no accounting voucher, and the user is told
  // so by the exception.
  if (mst->IsNull() || mst->AsInteger() < 1)
    throw Exception(walFa(SArtListNoMstArt));
  TArtDispatcher::ShowArt(mst->AsInteger(), false, 0, false, false, 0, DynCDS->GetFieldInt(QStringLiteral("art_Dept")));
}

TPrnTemplate* TWArtListCDSFrame::CreatePrnTemplate() { return Create<TWArtListPrnTmpl>(nullptr, keys_); }

void TWArtListCDSFrame::PreparePrnTemplate(TPrnTemplate* tmpl) { PreviewOverList(tmpl, this); }

TZpdPrintDlg* TWArtListCDSFrame::CreatePrnDlg() { return CreateListPrintDlg(walFa(SWArtListPrintCaption)); }

// ---- the print ----

TWArtListPrnTmpl::TWArtListPrnTmpl(TComponent* owner, const QString& keys)
    : TSimpleTemplate(owner, true, WArtListFormKind, walPrintForm(), walApp().SingleMDCDS(), walApp().SingleZpdCDS(),
                      static_cast<IAppServer*>(walApp().DCOMConn()), walViewForPrint()) {
  // The condition can be set only after the base constructor has run, since it goes onto the
  // definition held by the template's own DynCDS.
  if (DynCDS)
    ApplyWArtListKeys(DynCDS->GetDataSetDef(), keys);
}

TWArtListPrnTmpl::TWArtListPrnTmpl(TComponent* owner, TDataDef* dataDef) : TSimpleTemplate(owner, dataDef) {}

void TWArtListPrnTmpl::CreateParams(TDataDef* dataDef) {
  // The constructor that takes just a definition does not pass through walViewForPrint, so the
  // right is checked here as well.
  walApp().CheckRight(FacBrowseWageArts);
  TSimpleTemplate::CreateParams(dataDef);
}

// ---- the definition kinds ----

void RegisterWArtListKinds() {
  // The definition is given as a lambda, so walDD, which raises while ArtBaseDD_DM is null, runs
  // when the lambda is called. The frame made here has an empty key list.
  TDefKindHandlers::RegisterForm(
      WArtListFormKind, [] { return walDD().dd_WArtList; }, &TWArtListCDSFrame::StaticClassInfo(),
      []() -> TBaseCDSFrame* { return new TWArtListCDSFrame(QString()); });
  TDefKindRow print;
  print.DataDef = [] { return walDD().dd_WArtList; };
  print.TemplateClass = [](TComponent* owner, TDataDef* dataDef) -> TPrnTemplate* {
    return Create<TWArtListPrnTmpl>(owner, dataDef);
  };
  TDefKindHandlers::RegisterPrint(WArtListFormKind, print);
}
