/*
 * Implements the receipts module's voucher editor on top of the general one, with its print
 * template, dialog frames and registration. It adds an instrument to each voucher line:
 * AssignLineDoc asks for a choice, picks an instrument from another line or from the instruments'
 * list, and writes the relation and key into the line. The posting checks then hold relation,
 * instrument type and due date together. Lines that come from a cost sheet are locked against
 * editing, and bulk operations lift that lock while they run. Open editors are kept in a shared
 * list, through which the global line hooks find the editor that holds a given data set.
 */
#include "treasury/receipts/ui/CFCUpdateArtFrame.h"

#include "accounting/ledgers/ui/TransMDRep.h"
#include "accounting/vouchers/ui/AccUpdateArtFrame.h"
#include "accounting/vouchers/ui/ArtCopier.h"
#include "accounting/vouchers/ui/ArtDispatcher.h"
#include "accounting/vouchers/ui/ArtLineHandlers.h"
#include "accounting/vouchers/ui/ArtMD_DD_DM.h"
#include "accounting/vouchers/ui/ArtPrnRangeFrame.h"
#include "accounting/vouchers/ui/SelectArtFrame.h"
#include "accounting/vouchers/ui/TransValidator.h"
#include "client/Settings.h"
#include "client/ui/MessageDlg.h"
#include "controls/ZfdDBGrid.h"
#include "core/DataSetDef.h"
#include "core/SolarDate.h"
#include "core/ui/DynamicCDS.h"
#include "core/ui/ForcedField.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Finally.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/ToolBar.h"
#include "treasury/receipts/ui/CFCDocInArtDlg.h"
#include "treasury/receipts/ui/CFCDocTransCDSFrame.h"
#include "treasury/receipts/ui/CFCDocValidators.h"
#include "treasury/receipts/ui/CFCDocsCDSFrame.h"
#include "treasury/receipts/ui/CFCDocsDD_DM.h"
#include "treasury/receipts/ui/CFCDocsParams.h"
#include "treasury/receipts/ui/CFCWizardDlg.h"
#include "treasury/receipts/ui/CFCWizardDlgs.h"
#include "treasury/receipts/ui/ReceiptsUiHelpers.h"
#include "ui/framework/ArtParams.h"
#include "ui/framework/MasterCDSFrame.h"
#include "ui/framework/ParentForm.h"
#include "ui/framework/SimpleSelDlg.h"
#include "ui/main/DefKinds.h"
#include "ui/main/MainCommands.h"

namespace {

QString cfcText(const char* s) { return QString::fromUtf8(s); }

// Gives 0 when the application has no settings yet, and the frames are then constructed with that
// number.
int cfcFormOf(int kind) {
  const TSettings* s = ReceiptsApp().GetSettings();
  return s ? s->GetFormDefNum(kind) : 0;
}

// A missing field, a null and a stored 0 all give 0. Callers therefore test keys with "> 0" and
// cannot tell these cases apart.
int cfcIntOf(TDataSet* ds, const char* name) {
  TField* f = ds->FindField(QString::fromLatin1(name));
  return f && !f->IsNull() ? f->AsInteger() : 0;
}

Currency cfcAmountOf(TDataSet* ds, const char* name) {
  TField* f = ds->FindField(QString::fromLatin1(name));
  return f && !f->IsNull() ? f->AsCurrency() : Currency();
}

// The editors open now: the instrument number's button finds its own by
// the lines it was pressed on.
QList<TCFCUpdateArtFrame*>& cfcEditors() {
  // Holds plain pointers that it does not own: the editor's constructor adds itself and its
  // destructor takes itself out.
  static QList<TCFCUpdateArtFrame*> all;
  return all;
}

}  // namespace

int MapCFCArtFacility(int facility) {
  // Pairs the facility numbers the general editor asks about with this module's own. For example
  // 135 becomes 305 and 271 becomes 303, while a number not listed, such as 110, passes through
  // unchanged.
  static const std::pair<int, int> kMap[] = {{102, 299}, {103, 300}, {104, 301}, {105, 302}, {106, 304},
                                             {107, 306}, {108, 307}, {109, 308}, {127, 315}, {128, 316},
                                             {129, 317}, {135, 305}, {271, 303}};
  for (const auto& [from, to] : kMap)
    if (from == facility)
      return to;
  return facility;
}

// ---- the voucher print ----

VIVUR_DEFINE_CLASS(TCFCArtPrnTmpl, TBaseArtPrnTmpl, nullptr, [](TClassBuilder<TCFCArtPrnTmpl>&) {})

TCFCArtPrnTmpl::TCFCArtPrnTmpl(TComponent* owner, int mdNum)
    : TBaseArtPrnTmpl((ReceiptsApp().CheckRight(FacPrintCFCArts), owner), CFCArtFormKind, mdNum,
                      ArtMD_DD_DM->dd_CFCArt, ArtMD_DD_DM->dsd_CFCTranses) {}

// The print right is checked inside the constructor's base argument list, through the comma
// operator, so the check runs before the base template is constructed. Without settings the
// definition number is 0.
TCFCArtPrnTmpl* TCFCArtPrnTmpl::Make(TComponent* owner) {
  const TSettings* s = ReceiptsApp().GetSettings();
  auto* t = Create<TCFCArtPrnTmpl>(owner, s ? s->GetMDDef(CFCArtFormKind) : 0);
  t->SetDefaultRequest();
  return t;
}

void TCFCArtPrnTmpl::SetDefaultRequest() {
  TArtPrnRequest r = AccArtDefaultRequest();
  // 1 is the number under which RegisterCFCArtEditor registers this module with the dispatcher;
  // the default request is otherwise that of the accounting voucher.
  r.SW = 1;
  SetPrintParams(r);
}

void TCFCArtPrnTmpl::ApplyOrder() {
  // The base goes first, so the order by tr_Order replaces whatever clause it has set on the
  // lines.
  TBaseArtPrnTmpl::ApplyOrder();
  if (TDataSetDef* lines = LinesDef())
    lines->OrderByClause = QStringLiteral("tr_Order");
}

// ---- the dialog frames ----

class TCFCArtDlgFrame : public TMstDlgFrame {
  VIVUR_CLASS(TCFCArtDlgFrame)
 public:
  explicit TCFCArtDlgFrame(TMasterCDSFrame* editor)
      : TMstDlgFrame(editor, ReceiptsApp().SingleZfdCDS(), cfcFormOf(CFCArtDlgFormKind), nullptr, nullptr, 3) {}
};
VIVUR_DEFINE_CLASS(TCFCArtDlgFrame, TMstDlgFrame, nullptr, [](TClassBuilder<TCFCArtDlgFrame>&) {})

class TCFCArtLineDlgFrame : public TDetDlgFrame {
  VIVUR_CLASS(TCFCArtLineDlgFrame)
 public:
  explicit TCFCArtLineDlgFrame(TMasterCDSFrame* editor)
      : TDetDlgFrame(editor, ReceiptsApp().SingleZfdCDS(), cfcFormOf(CFCArtLineDlgFormKind), nullptr, nullptr, 3) {}
};
VIVUR_DEFINE_CLASS(TCFCArtLineDlgFrame, TDetDlgFrame, nullptr, [](TClassBuilder<TCFCArtLineDlgFrame>&) {})

// ---- the editor ----

VIVUR_DEFINE_CLASS(TCFCUpdateArtFrame, TUpdateArtFrame, nullptr, [](TClassBuilder<TCFCUpdateArtFrame>&) {})

TCFCUpdateArtFrame::TCFCUpdateArtFrame(TComponent* owner, TDateTime date, bool overallNum, int dept,
                                       TParentForm* parentForm)
    : TUpdateArtFrame(owner, ArtMD_DD_DM->dd_CFCArt, ArtMD_DD_DM->dsd_CFCTranses, date, overallNum, dept, 1, parentForm,
                      cfcFormOf(CFCArtFormKind)) {
  cfcEditors() << this;
}

// Without this the hooks would go on comparing data sets against a destroyed editor.
TCFCUpdateArtFrame::~TCFCUpdateArtFrame() { cfcEditors().removeAll(this); }

void InstallCFCArtLineDocChooser() {
  // Starts from the hooks already installed and changes one member, so the others survive when the
  // set is put back.
  TArtLineHooks hooks = ArtLineHooks();
  hooks.ChooseCFCDocForLines = [](TDataSet* lines) {
    // The editor is recognized by the identity of its line data set. If no open editor holds these
    // lines, the call does nothing.
    for (TCFCUpdateArtFrame* e : cfcEditors())
      if (e->TransCDS() == lines) {
        e->AssignLineDoc();
        return;
      }
  };
  SetArtLineHooks(std::move(hooks));
  // An instrument's currency lands on a voucher line only when the line's
  // account and details accept it; the editor holding the lines knows.
  TCFCDocInArtValidator::LineCurrencyInfo = [](TDataSet* lines, int& state, int& curr) {
    // When no editor matches, state and curr keep the values the caller gave them.
    for (TCFCUpdateArtFrame* e : cfcEditors())
      if (e->TransCDS() == lines) {
        e->GetCurrInfo(-1, state, curr);
        return;
      }
  };
}

void TCFCUpdateArtFrame::DoCreate() {
  TUpdateArtFrame::DoCreate();
  // The base may come without some of these menu items, so each one is tested before its click is
  // pointed at this class.
  if (mi_SaveEAR)
    mi_SaveEAR->OnClick = [this](TObject* s) { mi_SaveEARClick(s); };
  if (mi_CopyArt)
    mi_CopyArt->OnClick = [this](TObject* s) { mi_CopyArtClick(s); };
  if (mi_ImportKDMEArt)
    mi_ImportKDMEArt->OnClick = [this](TObject* s) { mi_ImportKDMEArtClick(s); };
  if (mi_ImportVQEArt)
    mi_ImportVQEArt->OnClick = [this](TObject* s) { mi_ImportVQEArtClick(s); };
  if (mi_AppendMultiAcc)
    mi_AppendMultiAcc->OnClick = [this](TObject* s) { mi_AppendMultiAccClick(s); };
  auto item = [this](TPopupMenu* menu, const char* name, const char* caption, std::function<void(TObject*)> click) {
    return AddMenuItem(menu, name, cfcText(caption), std::move(click));
  };
  auto menu = [this](const char* name) { return AddPopupMenu(name); };
  ViewMenu = menu("ViewMenu");
  mi_CFCDocs = item(ViewMenu, "mi_CFCDocs", "فهرست مدارک موجود در سند", [this](TObject* s) { mi_CFCDocsClick(s); });
  mi_ViewAccArt =
      item(ViewMenu, "mi_ViewAccArt", "ملاحظه سند حسابداري مربوط", [this](TObject* s) { mi_ViewAccArtClick(s); });
  // The receipts item takes over the base's btn_ViewClick, because the view button itself is
  // redirected below to the list of instruments.
  mi_ArtRcts = item(ViewMenu, "mi_ArtRcts", "فهرست رسيدهاي سند", [this](TObject* s) { btn_ViewClick(s); });
  ViewMenu->OnPopup = [this](TObject* s) { ViewMenuPopup(s); };
  if (btn_View) {
    btn_View->SetStyle(tbsDropDown);
    btn_View->SetDropdownMenu(ViewMenu);
    btn_View->OnClick = [this](TObject* s) { mi_CFCDocsClick(s); };
    btn_View->SetVisible(true);
  }
  DetViewMenu = menu("DetViewMenu");
  mi_ViewArt =
      item(DetViewMenu, "mi_ViewArt", "ريزعمليات مدرك تحت مكاننما", [this](TObject* s) { btn_DetViewClick(s); });
  // The cost sheet opens in the cost subsystem's editor, through the same
  // opener as the accounting voucher's; without it the item stays off.
  mi_ViewCostArt = item(DetViewMenu, "mi_ViewCostArt", "ملاحظه برگه هزينه مربوط به سطر تحت مکاننما",
                        [this](TObject* s) { mi_ViewCostArtClick(s); });
  DetViewMenu->OnPopup = [this](TObject* s) { DetViewMenuPopup(s); };
  if (btn_DetView) {
    // Reads the caption of mi_ViewArt, so the menu item has to be created before the button is set
    // up.
    btn_DetView->SetHint(mi_ViewArt->Caption());
    btn_DetView->SetStyle(tbsDropDown);
    btn_DetView->SetDropdownMenu(DetViewMenu);
    btn_DetView->OnClick = [this](TObject* s) { btn_DetViewClick(s); };
    btn_DetView->SetVisible(true);
  }
  // The earlier handler is captured by value before the assignment replaces it, and it runs first.
  // The lock on cost lines is then set for the line that is current after opening.
  DynCDS->AfterOpen = [this, old = DynCDS->AfterOpen](TDataSet* ds) {
    if (old)
      old(ds);
    SetCostLineReadOnly();
  };
  if (tb_Detail) {
    btn_Wizard = Create<TToolButton>(this);
    btn_Wizard->SetName(QStringLiteral("btn_Wizard"));
    btn_Wizard->SetHint(cfcText(SCFCWizardHint));
    btn_Wizard->SetParent(tb_Detail);
    btn_Wizard->OnClick = [this](TObject* s) { btn_WizardClick(s); };
  }
}

void TCFCUpdateArtFrame::FrameKeyDown(quint16& key, TShiftState shift) {
  // Ctrl+W alone runs a routine.
  if ((key == 'W' || key == 'w') && (shift & ((1u << ssCtrl) | (1u << ssShift) | (1u << ssAlt))) == (1u << ssCtrl)) {
    // The key is cleared and the base is not called, so Ctrl+W has no second effect. Without a
    // detail toolbar btn_Wizard is null, but the handler does not use its argument.
    key = 0;
    btn_WizardClick(btn_Wizard);
    return;
  }
  TUpdateArtFrame::FrameKeyDown(key, shift);
}

void TCFCUpdateArtFrame::btn_WizardClick(TObject*) {
  TOrvaCDS* lines = TransCDS();
  if (!lines || !lines->Active() || !DynCDS->Active())
    return;
  // A line still being edited is posted first, so the routine works on stored lines. Posting runs
  // TransCDSBeforePost, whose exceptions stop the wizard here.
  if (lines->State() == TDataSetState::dsEdit || lines->State() == TDataSetState::dsInsert)
    lines->Post();
  // Department and date are read once, so repeated routines in the loop below all use the same
  // values.
  const int dept = DynCDS->GetFieldInt(QStringLiteral("art_Dept"));
  const TDateTime date = DynCDS->FieldByName(QStringLiteral("art_Date"))->AsDateTime();
  for (;;) {
    int key = LastWizardKey;
    if (!TCFCWizardsTreeDlg::SelectRoutine(key))
      return;
    // Remembered before the routine runs, so the next selection starts from this key even if the
    // routine is cancelled.
    LastWizardKey = key;
    if (!TCFCWizardDlg::Execute(key, dept, lines, date,
                                [this](int& state, int& curr) { GetCurrInfo(-1, state, curr); }))
      return;
    if (ShowMessageDlg(cfcText(SCFCWizardAgain), mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo)) != mrYes)
      return;
  }
}

TPrnTemplate* TCFCUpdateArtFrame::CreatePrnTemplate() { return TCFCArtPrnTmpl::Make(nullptr); }

void TCFCUpdateArtFrame::PreparePrnTemplate(TPrnTemplate* tmpl) {
  auto* t = dynamic_cast<TBaseArtPrnTmpl*>(tmpl);
  if (!t)
    return;
  // With no open voucher there is no state field to read, and 1 is passed in its place.
  const int state = DynCDS->Active() && !DynCDS->IsEmpty() ? DynCDS->GetFieldInt(QStringLiteral("art_State")) : 1;
  t->SetPrintParams(SingleArtPrnRequest(1, GetArtNum(), OverallNum, Dept, FYStart, state));
}

TZpdPrintDlg* TCFCUpdateArtFrame::CreatePrnDlg() { return Create<TArtPrnDlg>(nullptr); }

void TCFCUpdateArtFrame::ValidateLines(bool sortDebitFirst, int& insertedCount, bool& reorderNeeded) {
  // While the counter is above zero, TransCDSBeforePost skips its instrument checks, so the
  // validator can post lines without being stopped by them. The Finally lowers it again on an
  // exception too, and a counter, unlike a flag, stands nesting.
  ++Validating;
  Finally done{[&] { --Validating; }};
  TTransValidator::TResult r = TTransValidator::CheckLines<TCFCTransValidator>(*this, sortDebitFirst);
  insertedCount = r.InsertedCount;
  reorderNeeded = r.OrderBroken;
  Confirmations = std::move(r.Confirmations);
}

void TCFCUpdateArtFrame::AddLines(int count) {
  // Inserting lines writes to fields that are locked while the cursor is on a cost line, so the
  // base's work runs with the lock lifted. DropLines, the copier and the imports below are wrapped
  // for the same reason.
  withCostFieldsWritable([&] { TUpdateArtFrame::AddLines(count); });
}

TChildFrame* TCFCUpdateArtFrame::CreateLineDlgFrame() { return Create<TCFCArtLineDlgFrame>(this); }
TChildFrame* TCFCUpdateArtFrame::CreateArtDlgFrame() { return Create<TCFCArtDlgFrame>(this); }

void TCFCUpdateArtFrame::FocusLineStart() {
  TZfdDBGrid* grid = GetDetGrid();
  if (!grid || !grid->CanFocus())
    return;
  grid->SetFocus();
  // Looks for the instrument number's column, whatever its position. If the form does not show it,
  // the grid gets the focus and its selected column stays.
  for (int i = 0; i < grid->Columns()->Count(); ++i)
    if (grid->Columns()->Items(i)->FieldName().compare(QLatin1String("cfcd_Num"), Qt::CaseInsensitive) == 0) {
      grid->SetSelectedIndex(i);
      break;
    }
}

// Callers pass the general editor's facility number; the mapping happens here and in the two
// methods below, so a number must not be mapped beforehand.
void TCFCUpdateArtFrame::CheckRight(int facility) { ReceiptsApp().RequireRight(MapCFCArtFacility(facility)); }
bool TCFCUpdateArtFrame::HasRight(int facility) { return ReceiptsApp().HasRight(MapCFCArtFacility(facility)); }
void TCFCUpdateArtFrame::CheckIndependentUser(int facility) {
  ReceiptsApp().RequireIndependentUser(MapCFCArtFacility(facility));
}

// A line counts as a cost line when tr_CostArtKey is positive. Closed or empty lines give false,
// which makes the test usable at any moment.
bool TCFCUpdateArtFrame::IsCostLine() {
  TOrvaCDS* lines = TransCDS();
  return lines && lines->Active() && !lines->IsEmpty() && cfcIntOf(lines, "tr_CostArtKey") > 0;
}

void TCFCUpdateArtFrame::CheckLineEditable(int editKind) {
  TUpdateArtFrame::CheckLineEditable(editKind);
  // An editKind of 0 is let through on a cost line; other kinds are refused after the base's own
  // checks have passed.
  if (editKind != 0 && IsCostLine())
    throw Exception(cfcText(SCFCLineCostNoEdit));
}

void TCFCUpdateArtFrame::DropLines(bool reverse) {
  withCostFieldsWritable([&] { TUpdateArtFrame::DropLines(reverse); });
}

// ---- the lines ----

void TCFCUpdateArtFrame::TransCDSAfterInsert(TDataSet* DataSet) {
  // A new line starts with relation 0, the value AssignLineDoc also writes when no instrument is
  // chosen.
  if (TField* rel = DataSet->FindField(QStringLiteral("tr_CFCDocRel")))
    ForceFieldValue(rel, 0);
}

void TCFCUpdateArtFrame::TransCDSBeforePost(TDataSet* DataSet) {
  // A zero or negative date stands for "no date" and becomes null before the base sees the line.
  // The cash check below can then rely on the null test alone.
  if (TField* due = DataSet->FindField(QStringLiteral("tr_DueDate")); due && !due->IsNull() && due->AsFloat() <= 0)
    ForceFieldValue(due, QVariant());
  TUpdateArtFrame::TransCDSBeforePost(DataSet);
  // Fills, validation and suspended events post lines in intermediate states, so the rules below
  // apply to ordinary posts. The base's handling and the date cleanup above have run by then in
  // any case.
  if (InLineFill() || Validating > 0 || TArtMD_DD_DM::EventsSuspended())
    return;
  const int rel = cfcIntOf(DataSet, "tr_CFCDocRel");
  const int type = cfcIntOf(DataSet, "cfcd_Type");
  TField* key = DataSet->FindField(QStringLiteral("tr_CFCDocKey"));
  const bool hasDoc = key && !key->IsNull() && key->AsInteger() > 0;
  // An instrument of type 2 or 3 requires relation 1, the cash relation. Type 2 with relation 2 is
  // refused here; type 2 with relation 1 goes on to the next check, which refuses it if a due date
  // is set.
  if (hasDoc && (type == 2 || type == 3) && rel != 1)
    throw Exception(cfcText(SCFCDocCashNeedsCashRel));
  TField* due = DataSet->FindField(QStringLiteral("tr_DueDate"));
  if (rel == 1 && due && !due->IsNull())
    throw Exception(cfcText(SCFCCashRelNoDueDate));
}

void TCFCUpdateArtFrame::TransCDSBeforeDelete(TDataSet* DataSet) {
  // Refused before the base is called, so none of its delete handling has started for a cost line.
  if (cfcIntOf(DataSet, "tr_CostArtKey") > 0)
    throw Exception(cfcText(SCFCLineCostNoDelete));
  TUpdateArtFrame::TransCDSBeforeDelete(DataSet);
}

void TCFCUpdateArtFrame::TransCDSAfterScrollCancel(TDataSet* DataSet) {
  TUpdateArtFrame::TransCDSAfterScrollCancel(DataSet);
  // The lock belongs to the current line, so it is set again whenever the cursor moves or an edit
  // is cancelled.
  SetCostLineReadOnly();
}

void TCFCUpdateArtFrame::SetCostLineReadOnly() { costLock_.Follow(TransCDS(), IsCostLine()); }

void TCFCUpdateArtFrame::withCostFieldsWritable(const std::function<void()>& work) {
  // The test is passed as a function, not as a value, because the work can move the cursor or
  // change the lines, and the answer may differ afterwards.
  costLock_.WhileWritable(
      TransCDS(), [this] { return IsCostLine(); }, work);
}

// ---- the line's instrument ----

QList<int> TCFCUpdateArtFrame::LineDocKeys() {
  QList<int> keys;
  TOrvaCDS* lines = TransCDS();
  if (!lines || !lines->Active())
    return keys;
  // A second cursor keeps the editor's where it is.
  TClientDataSet clone;
  clone.CloneCursor(lines, false);
  // Gathers distinct positive keys in line order: lines with 7, null, 7 and 9 give 7, 9.
  for (clone.First(); !clone.Eof(); clone.Next())
    if (const int k = cfcIntOf(&clone, "tr_CFCDocKey"); k > 0 && !keys.contains(k))
      keys << k;
  return keys;
}

bool TCFCUpdateArtFrame::pickOtherLineDoc(int& key, QVariant& dueDate) {
  const QList<int> keys = LineDocKeys();
  // An empty list would also leave the "in ()" of the query below without keys, so the method
  // stops here with a message.
  if (keys.isEmpty())
    throw Exception(cfcText(SCFCNoOtherLineDocs));
  QStringList list;
  for (int k : keys)
    list << QString::number(k);
  TAccCltApp& a = ReceiptsApp();
  a.OpenReqSQL(QStringLiteral("cfcd_Key, cfcd_Kind, cfcd_Num, cfcd_Date, cfcd_Type, cfcd_Amount, cfcd_Curr, "
                              "cfcd_CurrAmount, cu_Name, cu_FracCount from _CFCDocs left outer join _CurrUnits on "
                              "cfcd_Curr = cu_Num where cfcd_Key in (%1)")
                   .arg(list.join(QLatin1Char(','))));
  TOrvaCDS* ds = a.ReqCDS();
  // The result set stays open while the texts are built and the dialog is shown. It is closed on
  // every way out, after the dialog has been freed, since the guards run in reverse order.
  Finally close{[ds] { ds->Close(); }};
  TDataSetDef* docs = RequireCFCDocsDD().dsd_CFCDocs;
  auto pick = [docs](const char* field, int value) {
    QString text;
    if (TDDField* f = docs->FindField(QString::fromLatin1(field)))
      f->GetPickText(value, text);
    return text;
  };
  auto* dlg = Create<TSimpleSelDlg>(nullptr);
  Finally freeDlg{[dlg] { dlg->Free(); }};
  dlg->SetCaption(cfcText(SCFCOtherLineDocsCaption));
  dlg->SetTitle(cfcText(SCFCOtherLineDocsTitle));
  dlg->ClearItems();
  const QString sep = QStringLiteral(" - ");
  for (ds->First(); !ds->Eof(); ds->Next()) {
    // Columns are read by position, so these indexes have to follow the select list above: 0 is
    // the key, 5 the amount, 7 the currency amount and 9 the number of decimals.
    auto f = [ds](int i) { return ds->Fields()[i]; };
    QString text = pick("cfcd_Kind", f(1)->AsInteger()) + sep + f(2)->AsString() + sep +
                   (f(3)->IsNull() ? QString() : SolarDateToStr(DateTimeToSolar(f(3)->AsDateTime()))) + sep +
                   pick("cfcd_Type", f(4)->AsInteger());
    const Currency currAmount = ServerSumAmount(f(7));
    if (!f(6)->IsNull() && currAmount != Currency()) {
      // The currency table is joined from the outside, so its columns can be null; no decimals are
      // then shown. A count of 2 gives the format "#,##0.00", a count of 0 gives "#,##0".
      const int frac = f(9)->IsNull() ? 0 : f(9)->AsInteger();
      const QString format =
          frac > 0 ? QStringLiteral("#,##0.") + QString(frac, QLatin1Char('0')) : QStringLiteral("#,##0");
      text += sep + FormatCurr(format, currAmount) + QLatin1Char(' ') + f(8)->AsString();
    }
    text += sep + FormatCurr(QStringLiteral("#,##0"), ServerSumAmount(f(5))) + QLatin1Char(' ') + a.GetMainCurrName();
    dlg->AddItem(text, f(0)->AsInteger());
  }
  dlg->FitListWidth();
  // Preselects the instrument the current line already carries, if it has one.
  dlg->SelectValue(cfcIntOf(TransCDS(), "tr_CFCDocKey"));
  if (dlg->ShowModal() != mrOk)
    return false;
  key = dlg->GetSelectedValue();
  // The due date of the other line that carries the instrument.
  TClientDataSet clone;
  // Takes the due date of the first line that has both this instrument and a date. If there is
  // none, dueDate stays as the caller passed it, and AssignLineDoc tests it with isValid.
  clone.CloneCursor(TransCDS(), false);
  for (clone.First(); !clone.Eof(); clone.Next())
    if (cfcIntOf(&clone, "tr_CFCDocKey") == key)
      if (TField* due = clone.FindField(QStringLiteral("tr_DueDate")); due && !due->IsNull()) {
        dueDate = due->Value();
        break;
      }
  return key > 0;
}

bool TCFCUpdateArtFrame::pickListedDoc(int choice, int& key) {
  TOrvaCDS* lines = TransCDS();
  TCFCDocsParams p(RequireCFCDocsDD().dd_CFCDocs);
  p.SelectMode = true;
  p.FYStDate = FYStart;
  p.FYEndDate = FYEnd;
  // The sign of credit minus debit tells the line's direction: credit 500 and debit 0 give 1, the
  // reverse gives -1, and a line without amounts gives 0.
  const Currency net = cfcAmountOf(lines, "tr_Cre") - cfcAmountOf(lines, "tr_Deb");
  const int sign = net > Currency() ? 1 : net < Currency() ? -1 : 0;
  // Builds the bit mask of instrument types. For a new due instrument a credit line allows
  // payables and a debit line receivables; with sign 0 both bits are set and the user decides.
  auto types = [sign](int positive, int otherwise) {
    return sign == 0 ? (1 << positive) | (1 << otherwise) : 1 << (sign > 0 ? positive : otherwise);
  };
  if (choice == CFCModeNewCash || choice == CFCModeNewDue) {
    const bool cashDoc = choice == CFCModeNewCash;
    p.States = 1 << CFCStateNew;
    p.StatesFixed = p.TypesFixed = true;
    p.NoInsert = false;
    p.Types = cashDoc ? types(CFCTypeCashPayment, CFCTypeCashReceipt) : types(CFCTypePayable, CFCTypeReceivable);
    // Amounts go over without sign, since the direction is already expressed by the allowed types.
    p.NewAmount = net.abs();
    p.NewCurr = cfcIntOf(lines, "tr_Curr");
    p.NewCurrAmount = cfcAmountOf(lines, "tr_CurrAmount").abs();
    TField* due = lines->FindField(QStringLiteral("tr_DueDate"));
    // A due instrument takes the line's due date when it has one. A cash instrument, or a line
    // without that date, gets the voucher's date.
    p.NewDate = !cashDoc && due && !due->IsNull() ? due->AsDateTime()
                                                  : DynCDS->FieldByName(QStringLiteral("art_Date"))->AsDateTime();
  } else if (choice == CFCModeHeld) {
    p.States = 1 << CFCStateHeld;
    p.StatesFixed = p.TypesFixed = true;
    p.NoInsert = true;
    // The direction is the opposite of that for new instruments: a credit line lists held
    // receivables, a debit line held payables.
    p.Types = sign > 0   ? 1 << CFCTypeReceivable
              : sign < 0 ? 1 << CFCTypePayable
                         : (1 << CFCTypeReceivable) | (1 << CFCTypePayable);
    p.Dept = DynCDS->GetFieldInt(QStringLiteral("art_Dept"));
    p.Scope = 3;
    p.ScopeFixed = true;
    if (cfcIntOf(lines, "tr_AccKey") > 0) {
      TField* code = lines->FindField(QStringLiteral("tr_AccCode"));
      // A key without its code means the account could not be resolved. Going on would drop the
      // account filter and list instruments of other accounts, so it is an error; the detail codes
      // below are treated alike.
      if (!code || code->IsNull())
        throw Exception(cfcText(SCFCLineAccGone));
      p.AccCode = code->AsString();
    }
    for (int n = 1; n <= 5; ++n)
      if (cfcIntOf(lines, QStringLiteral("tr_Det%1Key").arg(n).toLatin1().constData()) > 0) {
        TField* code = lines->FindField(QStringLiteral("tr_Det%1Code").arg(n));
        if (!code || code->IsNull())
          throw Exception(cfcText(SCFCLineDetGone));
        // Levels count from 1 and the array from 0, so the code of tr_Det3Key lands in
        // DetCodes[2].
        p.DetCodes[size_t(n - 1)] = code->AsString();
      }
  } else {
    p.States = CFCAllStates;
  }
  int num = 0;
  // Succeeds only with a confirmed choice and a positive key. The instrument's number comes back
  // in num and is not needed here.
  return TCFCDocsCDSFrame::SelectDoc(key, num, &p, false) && key > 0;
}

void TCFCUpdateArtFrame::AssignLineDoc() {
  TOrvaCDS* lines = TransCDS();
  // An empty data set is accepted while it is inserting, because the first line of a voucher can
  // get its instrument before it is posted.
  if (!lines || !lines->Active() || (lines->IsEmpty() && lines->State() != TDataSetState::dsInsert))
    return;
  const int current = cfcIntOf(lines, "tr_CFCDocKey");
  int choice = current > 0 ? CFCModeCurrent : CFCModeNone, level = 1;
  bool useDet = false, cash = cfcIntOf(lines, "tr_CFCDocRel") == 1;
  if (!TCFCDocInArtDlg::Execute(IsCostLine(), choice, level, useDet, cash))
    return;
  TArtMD_DD_DM::BeginCFCDocSelection(choice, cash, QVariant(), QVariant());
  // The selection has to end on every exit: the returns after a cancelled pick, a refused
  // instrument and the normal end.
  Finally end{[] { TArtMD_DD_DM::EndCFCDocSelection(); }};
  // Relation 1 means cash and 2 not cash, as set in the dialog. The cases below override it where
  // the choice itself decides.
  int key = current, rel = cash ? 1 : 2;
  QVariant dueDate;
  switch (choice) {
    case CFCModeNone:
      key = 0;
      rel = 0;
      break;
    // Keeps the instrument, but the relation can still change, because rel comes from the dialog's
    // cash setting.
    case CFCModeCurrent: break;
    case CFCModeOtherLine:
      if (!pickOtherLineDoc(key, dueDate))
        return;
      break;
    case CFCModeNewCash:
    case CFCModeNewDue:
    case CFCModeHeld:
    case CFCModeAny:
      if (!pickListedDoc(choice, key))
        return;
      // A new cash instrument forces relation 1, a new due or held one relation 2. For CFCModeAny
      // the dialog's setting stands.
      if (choice == CFCModeNewCash)
        rel = 1;
      else if (choice != CFCModeAny)
        rel = 2;
      break;
    default: return;
  }
  // Editing starts after the picking, so a cancelled pick leaves a browsed line untouched. A line
  // already in edit or insert state needs no second Edit.
  if (lines->State() == TDataSetState::dsBrowse)
    lines->Edit();
  TField* relField = lines->FieldByName(QStringLiteral("tr_CFCDocRel"));
  const QVariant oldRel = relField->Value();
  // The relation is written before the key, so it is already in place when the key field reacts to
  // its new value. The old value is kept for the catch block.
  ForceFieldValue(relField, rel);
  TField* keyField = lines->FieldByName(QStringLiteral("tr_CFCDocKey"));
  try {
    // An unchanged current instrument is not written again. A choice of none sets the key to null,
    // not to 0.
    if (key > 0 && (key != current || choice != CFCModeCurrent))
      ForceFieldValue(keyField, key);
    else if (key <= 0)
      ForceFieldValue(keyField, QVariant());
  } catch (...) {
    // A refused instrument leaves the line's relation as it was.
    ForceFieldValue(relField, oldRel);
    throw;
  }
  // Skipped for a cash relation, because TransCDSBeforePost refuses a due date there.
  if (choice == CFCModeOtherLine && rel == 2 && dueDate.isValid())
    if (TField* due = lines->FindField(QStringLiteral("tr_DueDate")))
      due->SetValue(dueDate);
  // Puts the instrument's detail account into the line at the chosen level: level 2 sets
  // tr_Det2Key. A missing instrument or an empty detail gives 0 and leaves the line's detail
  // alone.
  if (useDet && key > 0 && choice != CFCModeNone && choice != CFCModeHeld) {
    TAccCltApp& a = ReceiptsApp();
    a.OpenReqSQL(QStringLiteral("cfcd_DetKey from _CFCDocs where cfcd_Key = ?"), {key});
    TOrvaCDS* ds = a.ReqCDS();
    const int det = !ds->IsEmpty() && !ds->Fields()[0]->IsNull() ? ds->Fields()[0]->AsInteger() : 0;
    ds->Close();
    if (det > 0)
      if (TField* f = lines->FindField(QStringLiteral("tr_Det%1Key").arg(level)))
        f->SetAsInteger(det);
  }
}

// ---- the view menus ----

void TCFCUpdateArtFrame::ViewMenuPopup(TObject*) {
  const bool any = DynCDS->Active() && !DynCDS->IsEmpty();
  mi_ViewAccArt->SetEnabled(any && DynCDS->GetFieldInt(QStringLiteral("art_MstArtKey")) > 0);
  // The item appears only when a receipts viewer has been installed.
  mi_ArtRcts->SetVisible(ShowArtReceipts != nullptr);
}

void TCFCUpdateArtFrame::DetViewMenuPopup(TObject*) {
  mi_ViewArt->SetEnabled(cfcIntOf(TransCDS(), "tr_CFCDocKey") > 0);
  // Needs both a cost line and an installed opener; the click handler tests both again.
  mi_ViewCostArt->SetEnabled(IsCostLine() && TAccUpdateArtFrame::OpenCostArt != nullptr);
}

void TCFCUpdateArtFrame::mi_ViewCostArtClick(TObject*) {
  TOrvaCDS* lines = TransCDS();
  if (!lines || !lines->Active() || lines->IsEmpty())
    return;
  const int sheet = cfcIntOf(lines, "tr_CostArtKey");
  if (sheet < 1)
    throw Exception(cfcText(SAccLineNoCostArt));
  if (TAccUpdateArtFrame::OpenCostArt)
    TAccUpdateArtFrame::OpenCostArt(sheet, Dept);
}

void TCFCUpdateArtFrame::mi_CFCDocsClick(TObject*) {
  TCFCDocsParams p(RequireCFCDocsDD().dd_CFCDocs);
  p.IncludedKeys = LineDocKeys();
  // A voucher without instruments lists none.
  if (p.IncludedKeys.isEmpty())
    p.IncludedKeys << 0;
  p.States = (1 << CFCStateNew) | (1 << CFCStateHeld) | (1 << CFCStateOut);
  // For this list only: the user's stored choices stay as they are.
  p.AllFYs = p.AllDepts = true;
  // The current line's instrument is passed along so that the list can start on it.
  TCFCDocsCDSFrame::ShowWithParams(&p, false, cfcIntOf(TransCDS(), "tr_CFCDocKey"), false);
}

void TCFCUpdateArtFrame::mi_ViewAccArtClick(TObject*) {
  const int master = DynCDS->Active() && !DynCDS->IsEmpty() ? DynCDS->GetFieldInt(QStringLiteral("art_MstArtKey")) : 0;
  // The menu item is disabled in this case, but its state is refreshed only when the menu opens,
  // so the handler checks for itself.
  if (master <= 0)
    throw Exception(cfcText(SCFCArtNoAccArt));
  TArtDispatcher::ShowArt(master, OverallNum, cfcIntOf(TransCDS(), "tr_Key"), false, false, 0, Dept);
}

void TCFCUpdateArtFrame::btn_DetViewClick(TObject*) {
  const int key = cfcIntOf(TransCDS(), "tr_CFCDocKey");
  if (key <= 0)
    return;
  // Every kind and state of this module's vouchers in the frame's year.
  TArtParams art;
  art.SetupForSW(1, true, 15, 15, Dept, OverallNum, FYStart, FYEnd, 0, 0);
  TCFCDocTransCDSFrame::ShowForDoc(key, false, false, nullptr, &art);
}

// ---- the commands ----

void TCFCUpdateArtFrame::mi_SaveEARClick(TObject* Sender) {
  // The number is the general editor's; CheckRight turns 135 into 305. The right is checked before
  // the warning, so a user without it is not asked.
  CheckRight(135);
  if (ShowMessageDlg(cfcText(SCFCArtEARWarning), mtWarning, MsgBtn(mbYes) | MsgBtn(mbNo)) != mrYes)
    return;
  TUpdateArtFrame::mi_SaveEARClick(Sender);
}

void TCFCUpdateArtFrame::mi_CopyArtClick(TObject*) {
  withCostFieldsWritable([&] { TCFCArtCopier(this).Execute(); });
}

void TCFCUpdateArtFrame::mi_ImportKDMEArtClick(TObject* Sender) {
  withCostFieldsWritable([&] { TUpdateArtFrame::mi_ImportKDMEArtClick(Sender); });
}

void TCFCUpdateArtFrame::mi_ImportVQEArtClick(TObject* Sender) {
  withCostFieldsWritable([&] { TUpdateArtFrame::mi_ImportVQEArtClick(Sender); });
}

void TCFCUpdateArtFrame::mi_AppendMultiAccClick(TObject* Sender) {
  withCostFieldsWritable([&] { TUpdateArtFrame::mi_AppendMultiAccClick(Sender); });
}

// ---- registration ----

void RegisterCFCArtEditor() {
  // The 1 used below for the selection frame, the dispatcher and the new voucher command is this
  // module's number; they have to agree for a command to reach these factories.
  TArtModule m;
  m.CreateUpdateFrame = [](TParentForm* main, bool overall, bool, int dept, TDateTime date) -> TSingleArtFrame* {
    return Create<TCFCUpdateArtFrame>(main, date, overall, dept, main);
  };
  m.CreateSelectFrame = [](TParentForm* main, bool overall, int dept, TDateTime date) -> TSingleArtFrame* {
    return CreateSelectArtCDSFrame(1, main, overall, dept, date);
  };
  m.CreatePrnTmpl = [](TComponent* owner) -> TPrnTemplate* { return TCFCArtPrnTmpl::Make(owner); };
  // The casts rest on CreateUpdateFrame above, which makes a TCFCUpdateArtFrame. These callbacks
  // must not be given the selection frame.
  m.StartNewArt = [](TSingleArtFrame* f, TDateTime date) { static_cast<TUpdateArtFrame*>(f)->NewArt(true, date); };
  m.StartEdit = [](TSingleArtFrame* f) { static_cast<TUpdateArtFrame*>(f)->StartEdit(); };
  m.EnterDeleteMode = [](TSingleArtFrame* f) { static_cast<TUpdateArtFrame*>(f)->EnterDeleteMode(); };
  TArtDispatcher::RegisterModule(1, std::move(m));
  RegisterMainCommand(QStringLiteral("mi_NewCFCArt"), [] { TArtDispatcher::NewArt(1, 0); });
  // The voucher print's template and column set; the editor's form
  // (master and lines), its frame made with the plain constructor for a
  // default form.
  TDefKindRow print;
  // The definition is looked up when it is asked for, so registration itself does not need
  // ArtMD_DD_DM to exist.
  print.DataDef = [] { return ArtMD_DD_DM->dd_CFCArt; };
  print.TemplateClass = [](TComponent* owner, TDataDef*) -> TPrnTemplate* { return TCFCArtPrnTmpl::Make(owner); };
  TDefKindHandlers::RegisterPrint(CFCArtFormKind, print);
  TDefKindRow editor;
  editor.DataDef = [] { return ArtMD_DD_DM->dd_CFCArt; };
  editor.FrameClass.Class = &TCFCUpdateArtFrame::StaticClassInfo();
  // The frame has no owner, so whoever calls Construct is responsible for it. Its constructor
  // dereferences ArtMD_DD_DM, which must exist by then.
  editor.FrameClass.Construct = [] { return new TCFCUpdateArtFrame(nullptr, 0, false, 0); };
  editor.HasDetail = true;
  TDefKindHandlers::Register(TDefDispatcher::FormDefs, CFCArtFormKind, std::move(editor));
}
