/*
 * Runs the address-book list with its entry dialog, the relations of one entry, the relation
 * names, and the functions that open them. The list works as a plain window, as a picker of an
 * entry or as a picker of an address, and SelectMode and AddrMode steer most of its differences.
 * The opening functions check the user's right, build the frame and pass on parameters; pickers
 * read the chosen row before the frame is freed. Edits go through DynCDS, whose events check
 * rights, ask about duplicates and notify the main window.
 */
#include "office/addressbook/ui/AddrBookCDSFrame.h"

#include "client/ui/MessageDlg.h"
#include "client/ui/OrvaCltApp.h"
#include "controls/ZfdDBGrid.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "office/addressbook/ui/AddrBookDD_DM.h"
#include "office/addressbook/ui/AddrBookDlg.h"
#include "office/addressbook/ui/AddrBookPrn.h"
#include "office/geo/ui/CoordSelFrame.h"
#include "platform/data/ConnectionBroker.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/ToolBar.h"
#include "ui/framework/ParentForm.h"
#include "ui/framework/ParentMainForm.h"
#include "ui/framework/PrnTemplate.h"
#include "ui/framework/SortDef.h"
#include "ui/framework/ZpdPrintDlg.h"

// Stays outside the unnamed namespace below, because Q_INIT_RESOURCE declares the resource's
// initializer where it is used and needs it to be the global one.
static void initAddrBookFormResources() { Q_INIT_RESOURCE(abforms); }

// The form text refers to controls and handlers by these strings, so a renamed member must keep
// its string or the .dfm has to change with it. No factory is given: the constructor takes the two
// mode flags, and the frame is built through Create with them.
VIVUR_DEFINE_CLASS(TAddrBookCDSFrame, TReportCDSFrame, nullptr, [](TClassBuilder<TAddrBookCDSFrame>& b) {
  using F = TAddrBookCDSFrame;
  b.MemberField("dbg_List", &F::dbg_List);
  b.MemberField("btn_Select", &F::btn_Select);
  b.MemberField("btn_RelList", &F::btn_RelList);
  b.MemberField("btn_EditRels", &F::btn_EditRels);
  b.MemberField("btn_Usage", &F::btn_Usage);
  b.MemberField("btn_Map", &F::btn_Map);
  b.MemberField("SelMenu", &F::SelMenu);
  b.MemberField("PrintMenu", &F::PrintMenu);
  b.MemberField("mi_SelDocAddr", &F::mi_SelDocAddr);
  b.MemberField("mi_SelAddr", &F::mi_SelAddr);
  b.MemberField("mi_SelODocAddr", &F::mi_SelODocAddr);
  b.MemberField("mi_SelOAddr", &F::mi_SelOAddr);
  b.MemberField("mi_PrintAll", &F::mi_PrintAll);
  b.MemberField("mi_PrintMarked", &F::mi_PrintMarked);
  b.Method("btn_SelectClick", &F::btn_SelectClick);
  b.Method("mi_SelClick", &F::mi_SelClick);
  b.Method("SelMenuPopup", &F::SelMenuPopup);
  b.Method("btn_RelListClick", &F::btn_RelListClick);
  b.Method("btn_EditRelsClick", &F::btn_EditRelsClick);
  b.Method("btn_UsageClick", &F::btn_UsageClick);
  b.Method("btn_MapClick", &F::btn_MapClick);
  b.Method("mi_PrintAllClick", &F::mi_PrintAllClick);
  b.Method("mi_PrintMarkedClick", &F::mi_PrintMarkedClick);
})
VIVUR_DEFINE_CLASS(TAddrBookDlgFrame, TMstDlgFrame, nullptr, [](TClassBuilder<TAddrBookDlgFrame>&) {})
VIVUR_DEFINE_CLASS(TAddrBookRelsCDSFrame, TReportCDSFrame, nullptr, [](TClassBuilder<TAddrBookRelsCDSFrame>& b) {
  b.MemberField("dbg_Rels", &TAddrBookRelsCDSFrame::dbg_Rels);
})
VIVUR_DEFINE_CLASS(TAddrBookRelNamesCDSFrame, TMasterCDSFrame, nullptr,
                   [](TClassBuilder<TAddrBookRelNamesCDSFrame>& b) {
                     b.MemberField("dbg_RelNames", &TAddrBookRelNamesCDSFrame::dbg_RelNames);
                   })

namespace {

// Throws when there is no application object, so callers can use the reference without a null
// check.
TOrvaCltApp& app() {
  TOrvaCltApp* a = OrvaCltApp();
  if (!a)
    throw Exception(QStringLiteral("No application object"));
  return *a;
}

// Limits the comparison in onlyShift to Ctrl, Shift and Alt; other bits of the shift state, such
// as mouse buttons, don't count.
constexpr unsigned kModifiers = (1u << ssCtrl) | (1u << ssShift) | (1u << ssAlt);

// True if exactly the given modifier is down, or none of the three for -1. Ctrl+Shift sets two
// bits, so it matches neither ssCtrl nor ssShift.
bool onlyShift(TShiftState shift, int state) { return (shift & kModifiers) == (state < 0 ? 0u : (1u << state)); }

// A column that is not in the dataset and a null value both come back as an empty string, so
// callers need just one test.
QString fieldText(TDataSet* ds, const char* name) {
  TField* f = ds->FindField(QString::fromLatin1(name));
  return f && !f->IsNull() ? f->AsString() : QString();
}

void requireRight(int n) { app().RequireRight(n); }

// A free function, because its result is an argument of the base constructor, which runs before
// the frame's own members exist.
std::unique_ptr<TReportParams> relsParams() {
  return std::make_unique<TReportParams>(RequireAddrBookDD().dd_AddrBookRels, AddrBookRelsKind, 0, false, nullptr);
}

}  // namespace

QString ComposeAddrBookAddress(const QString& address, const QString& areaCode, const QString& mainPhone,
                               const QString& cellPhone) {
  // Joins the parts that have text with " - ". Address X with area code 21, number 555 and no
  // mobile gives X, the dash, the phone label and 21555; the mobile part is dropped with its
  // label.
  QString text = address;
  auto append = [&text](const char* label, const QString& value) {
    if (value.isEmpty())
      return;
    // Without an address the first phone part starts the text, with no dash in front.
    if (!text.isEmpty())
      text += QStringLiteral(" - ");
    text += u(label) + value;
  };
  append("تلفن: ", areaCode + mainPhone);
  append("همراه: ", cellPhone);
  return text;
}

// ---- the list ----

TAddrBookCDSFrame::TAddrBookCDSFrame(bool selectMode, bool addrMode)
    : TReportCDSFrame(std::make_unique<TAddrBookParams>(addrMode)), SelectMode(selectMode), AddrMode(addrMode) {
  // Has to run before the form text is read from the resource in DfmResources.
  initAddrBookFormResources();
  MstSearchField = QStringLiteral("ab_SurnameFirm");
  // The duplicate check reads on a dataset of its own, so that the list's
  // request dataset and the application's stay where they are.
  TOrvaCDS* req = app().ReqCDS();
  dupCDS_ = std::make_unique<TOrvaCDS>();
  dupCDS_->ProviderName = req->ProviderName;
  dupCDS_->AppServer = req->AppServer;
  dupCDS_->Host = req->Host;
  // The handlers are lambdas on the frame's own dataset and lead back to its methods: defaults for
  // a new row, the duplicate question before a post, and the notice to the main window after a
  // save.
  DynCDS->AfterInsert = [this](TDataSet* ds) { DynCDSAfterInsert(ds); };
  DynCDS->BeforePost = [this](TDataSet* ds) { DynCDSBeforePost(ds); };
  DynCDS->OnAfterAutoApply = [this](TOrvaCDS* s, bool afterDelete) { DynCDSAfterAutoApply(s, afterDelete); };
}

TAddrBookCDSFrame::~TAddrBookCDSFrame() = default;

QStringList TAddrBookCDSFrame::DfmResources() const {
  // Appended to the base's list, so the base form is read first and this one builds on it.
  return TReportCDSFrame::DfmResources() << DfmResourceText(QStringLiteral(":/abforms/TAddrBookCDSFrame.dfm"));
}

void TAddrBookCDSFrame::ApplyParams() {
  // Code below reads these columns whatever the user has chosen to show: the key for marks and
  // Locate, the names for titles and the duplicate check, the addresses and phones for the address
  // picker. They are put in use before the parameters are applied.
  for (const char* n : {"ab_Key", "ab_SurnameFirm", "ab_Name", "ab_Address", "ab_DocAddress", "ab_OAddress",
                        "ab_DocOAddress", "ab_AreaCode", "ab_MainPhoneNum", "ab_CellPhoneNum"})
    MainDSD->UseFieldByName(QString::fromLatin1(n), true);
  AddrParams().Apply(MainDSD, DynCDS->Params());
}

void TAddrBookCDSFrame::Requery() {
  // The definition is rewritten first, then the dataset is marked stale and refreshed, so the
  // refresh works with the new parameters.
  ApplyParams();
  DynCDS->MarkXMLStale();
  RefreshData(true);
}

TReportDlg* TAddrBookCDSFrame::CreateReportDlg() {
  auto* dlg = Create<TAddrBookDlg>(nullptr);
  dlg->SetText(u(SAddrBookTitle));
  return dlg;
}

TPrnTemplate* TAddrBookCDSFrame::CreatePrnTemplate() { return Create<TAddrBookPrnTmpl>(nullptr); }

void TAddrBookCDSFrame::PreparePrnTemplate(TPrnTemplate* tmpl) {
  // A template of another type is left as it is.
  if (auto* t = dynamic_cast<TAddrBookPrnTmpl*>(tmpl))
    t->Params->Assign(AddrParams());
}

TZpdPrintDlg* TAddrBookCDSFrame::CreatePrnDlg() {
  auto* dlg = Create<TAddrBookPrnDlg>(nullptr);
  dlg->SetText(u(SAddrBookPrintTitle));
  return dlg;
}

void TAddrBookCDSFrame::DoCreate() {
  DynCDS->RegisterFrame(this);
  TReportCDSFrame::DoCreate();
  // A design instance stops here, before rights are asked for, the entry dialog is built and the
  // commands are wired.
  if (DesignInstance)
    return;
  SetCaption(u(SAddrBookTitle));
  const bool fullUse = app().HasAnyFullSW();
  DlgFrame = Create<TAddrBookDlgFrame>(this);
  btn_EditByDlg->OnClick = [this](TObject* s) { btn_EditByDlgClick(s); };
  btn_Select->SetVisible(SelectMode);
  // Only an address picker offers the choice between the four addresses, so only there does the
  // button get its menu.
  if (AddrMode && SelectMode) {
    btn_Select->SetDropdownMenu(SelMenu);
    btn_Select->SetStyle(tbsDropDown);
  }
  if (SelectMode && pnl_Top)
    pnl_Top->SetVisible(false);
  btn_Usage->SetVisible(app().CanShowABUsage());
  // A double click does what the window is for: it picks the row in a picker and opens the entry
  // dialog otherwise.
  dbg_List->OnDblClick = [this](TObject* s) {
    if (SelectMode)
      btn_SelectClick(s);
    else
      btn_EditByDlgClick(s);
  };
  // A picker returns one row, so marking several is left off there; MarkedKeys and SubjectName
  // rely on that and ignore marks in a picker.
  if (!SelectMode)
    dbg_List->SetOptions(dbg_List->Options() | (1u << dgMultiSelect));
  // The insert buttons stay hidden while the list shows one entry's
  // relations.
  btn_Insert->SetVisible(!AddrParams().RelListInForce());
  // Without full use the dataset itself is made read-only, and the buttons are disabled to match.
  // With full use the plain list starts in grid editing, while a picker does not, so that Enter
  // chooses a row.
  if (!fullUse) {
    DynCDS->ReadOnly = true;
    for (TToolButton* b : {btn_GridEdit, btn_Insert, btn_Delete})
      b->SetEnabled(false);
  } else if (!SelectMode) {
    EnterGridEdit();
  }
}

void TAddrBookCDSFrame::GetCloseAction(TCloseAction& action) {
  // The creator of a selecting window reads the chosen row, then frees it.
  if (SelectMode)
    action = caHide;
  else
    TReportCDSFrame::GetCloseAction(action);
}

void TAddrBookCDSFrame::FrameKeyDown(quint16& key, TShiftState shift) {
  bool done = false;
  // Enter and Esc belong to the picker just while no row is being edited. During an edit they go
  // on to the base.
  const bool browsing = DynCDS->State() == TDataSetState::dsBrowse;
  // 13 is Enter, 27 Esc and 45 Insert. Shift+Enter and Ctrl+Q work in all modes; the other three
  // branches need a picker.
  if (key == 13 && onlyShift(shift, ssShift)) {
    btn_EditByDlgClick(this);
    done = true;
  } else if (key == 'Q' && onlyShift(shift, ssCtrl)) {
    mi_PrintMarkedClick(this);
    done = true;
  } else if (SelectMode && key == 13 && onlyShift(shift, -1) && browsing) {
    btn_SelectClick(this);
    done = true;
  } else if (SelectMode && key == 27 && onlyShift(shift, -1) && browsing) {
    SetModalResult(mrCancel);
    done = true;
  } else if (SelectMode && key == 45 && onlyShift(shift, -1)) {
    // Counts as handled only if the button bar took the click; otherwise the key goes on to the
    // base.
    done = ClickBarButton(tb_Master, btn_Insert);
  }
  if (done) {
    // A zeroed key tells the caller that it has been used up.
    key = 0;
    return;
  }
  TReportCDSFrame::FrameKeyDown(key, shift);
}

// ---- rights and new rows ----

void TAddrBookCDSFrame::DynCDSBeforeInsert(TDataSet* DataSet) {
  // A list of one entry's relations takes no new entries.
  if (!AddrParams().RelKeyList.isEmpty())
    Abort();
  TReportCDSFrame::DynCDSBeforeInsert(DataSet);
  // Comes after the base's own check. A missing right is expected to stop the insert before the
  // row exists.
  requireRight(FacAddrBookNew);
}

void TAddrBookCDSFrame::DynCDSBeforeEdit(TDataSet* DataSet) {
  TReportCDSFrame::DynCDSBeforeEdit(DataSet);
  requireRight(FacAddrBookEdit);
}

void TAddrBookCDSFrame::DynCDSBeforeDelete(TDataSet* DataSet) {
  TReportCDSFrame::DynCDSBeforeDelete(DataSet);
  requireRight(FacAddrBookDelete);
  // Asked only while controls are enabled, so code that deletes rows with controls disabled is not
  // stopped by a question for each row.
  if (!DataSet->ControlsDisabled() &&
      ShowMessageDlg(u(SAddrBookDeleteConfirm), mtWarning, MsgBtn(mbYes) | MsgBtn(mbNo)) != mrYes)
    Abort();
}

void TAddrBookCDSFrame::DynCDSAfterInsert(TDataSet*) {
  TOrvaCDS& ds = *DynCDS;
  // Each default is set only if its column is in the current dataset, as the columns in use can
  // vary.
  if (ds.FindField(QStringLiteral("ab_IsFirm")))
    ds.ForceFieldBool(QStringLiteral("ab_IsFirm"), false, false);
  if (ds.FindField(QStringLiteral("ab_Gender")))
    ds.ForceFieldInt(QStringLiteral("ab_Gender"), 0, false);
  if (ds.FindField(QStringLiteral("ab_FirmKind")))
    ds.ForceFieldInt(QStringLiteral("ab_FirmKind"), 0, false);
  // The defaults alone don't make the row modified, so a new row the user leaves untouched is not
  // taken for a change.
  ds.ClearModified();
}

// Looks for one stored entry with the same surname and name. `found` is written only on a hit and
// then holds four texts in fixed order: surname, name, main phone, address.
bool TAddrBookCDSFrame::FindDuplicate(QStringList& found) {
  TOrvaCDS& ds = *DynCDS;
  QString sql = QStringLiteral(
      "ab_SurnameFirm, ab_Name, ab_MainPhoneNum, ab_Address from _AddressBook where "
      "(ab_SurnameFirm = ?)");
  QVariantList params{ds.FieldByName(QStringLiteral("ab_SurnameFirm"))->AsString()};
  // If the list has no name column, the surname alone decides.
  if (TField* name = ds.FindField(QStringLiteral("ab_Name"))) {
    // An empty name has to match both null and '' in the table, which "= ?" would not do for null.
    // Surname X without a name therefore gives one parameter and the NullIf test; with a name
    // there are two, P1 and P2.
    if (name->AsString().isEmpty()) {
      sql += QStringLiteral(" and (NullIf(ab_Name, '') is null)");
    } else {
      sql += QStringLiteral(" and (ab_Name = ?)");
      params << name->AsString();
    }
  }
  dupCDS_->Close();
  // One hit is enough for the warning.
  dupCDS_->CommandText = sql + QStringLiteral(" limit 1");
  // The dataset is kept between calls, so a P2 left from an earlier check with a name must go
  // before a check without one.
  dupCDS_->Params().Clear();
  for (int i = 0; i < params.size(); ++i)
    dupCDS_->Params().CreateParam(TFieldType::ftWideString, QStringLiteral("P%1").arg(i + 1)).Value = params[i];
  dupCDS_->Open();
  if (dupCDS_->IsEmpty())
    return false;
  found.clear();
  for (const char* f : {"ab_SurnameFirm", "ab_Name", "ab_MainPhoneNum", "ab_Address"})
    found << fieldText(dupCDS_.get(), f);
  return true;
}

void TAddrBookCDSFrame::DynCDSBeforePost(TDataSet*) {
  TOrvaCDS& ds = *DynCDS;
  auto changed = [&ds](const char* name) {
    TField* f = ds.FindField(QString::fromLatin1(name));
    return f && f->AsVariant() != f->OldValue();
  };
  TField* key = ds.FindField(QStringLiteral("ab_Key"));
  // A row counts as new while it has no key, a null key, or a key of zero or below.
  const bool isNew = !key || key->IsNull() || key->AsInteger() <= 0;
  // The query doesn't exclude the row's own key. Without this exit, changing just the phone number
  // of a stored entry would find that same entry and warn about it.
  if (!isNew && !changed("ab_SurnameFirm") && !changed("ab_Name"))
    return;
  QStringList found;
  if (!FindDuplicate(found))
    return;
  const QString text = Format(u(SAddrBookDuplicate), {found[0], found[1], found[2], found[3]});
  // The warning can be overruled: Yes lets the post go on, any other answer aborts it.
  if (ShowMessageDlg(text, mtWarning, MsgBtn(mbYes) | MsgBtn(mbNo)) != mrYes)
    Abort();
}

void TAddrBookCDSFrame::DynCDSAfterAutoApply(TOrvaCDS*, bool) {
  // The cast gives null both for no main window and for one of another type; in either case there
  // is nobody to notify.
  if (auto* main = dynamic_cast<TParentMainForm*>(TReportParams::MainWindow))
    main->AddrBookChanged();
}

// ---- marked rows ----

int TAddrBookCDSFrame::currentKey() const {
  // 0 means there is no current row, so callers test for a key above zero before they use it.
  return DynCDS->Active() && !DynCDS->IsEmpty() ? DynCDS->GetFieldInt(QStringLiteral("ab_Key")) : 0;
}

QList<int> TAddrBookCDSFrame::MarkedKeys() {
  QList<int> keys;
  const int marked = SelectMode ? 0 : dbg_List->SelectedCount();
  // With nothing marked, the current row is used. A row without a positive key gives an empty
  // list, on which the commands simply return.
  if (marked == 0) {
    if (const int k = currentKey(); k > 0)
      keys << k;
    return keys;
  }
  const TBookmark here = DynCDS->GetBookmark();
  DynCDS->DisableControls();
  // Restores the position and the controls on leaving, even if a step in the loop throws. The
  // bookmark goes first, so the grid does not redraw before the cursor is back.
  struct Restore {
    TDynamicCDS* ds;
    TBookmark b;
    ~Restore() {
      ds->GotoBookmark(b);
      ds->EnableControls();
    }
  } restore{DynCDS.get(), here};
  for (int i = 0; i < marked; ++i) {
    DynCDS->GotoBookmark(dbg_List->SelectedBookmark(i));
    keys << currentKey();
  }
  return keys;
}

QString TAddrBookCDSFrame::SubjectName() {
  // Several marked entries have no single name, so the title text stays empty.
  if (!SelectMode && dbg_List->SelectedCount() > 1)
    return QString();
  // The one marked row need not be the current one, so the cursor goes there to read the name and
  // then returns.
  if (!SelectMode && dbg_List->SelectedCount() == 1) {
    const TBookmark here = DynCDS->GetBookmark();
    DynCDS->GotoBookmark(dbg_List->SelectedBookmark(0));
    const QString name = DynCDS->GetFieldStr(QStringLiteral("ab_SurnameFirm"));
    DynCDS->GotoBookmark(here);
    return name;
  }
  return currentKey() > 0 ? DynCDS->GetFieldStr(QStringLiteral("ab_SurnameFirm")) : QString();
}

// ---- commands ----

void TAddrBookCDSFrame::btn_EditByDlgClick(TObject*) {
  if (DlgFrame && DynCDS->Active())
    DlgFrame->ShowModalFrame();
}

void TAddrBookCDSFrame::selectWith(const char* addressField) {
  // Without a row there is nothing to choose, and the window stays open.
  if (!DynCDS->Active() || DynCDS->IsEmpty())
    return;
  if (AddrMode) {
    TDataSet* ds = DynCDS.get();
    QString address = fieldText(ds, addressField);
    // Only the document address falls back to ab_Address. If ab_DocAddress is empty and ab_Address
    // is X, the result starts with X; the other choices stay without an address and give just the
    // phone parts.
    if (!addressField || QLatin1String(addressField) == QLatin1String("ab_DocAddress"))
      if (address.isEmpty())
        address = fieldText(ds, "ab_Address");
    SelectedAddress = ComposeAddrBookAddress(address, fieldText(ds, "ab_AreaCode"), fieldText(ds, "ab_MainPhoneNum"),
                                             fieldText(ds, "ab_CellPhoneNum"));
  }
  // Closes the picker; the opening function then reads the current row, and SelectedAddress in
  // address mode.
  SetModalResult(mrOk);
}

void TAddrBookCDSFrame::btn_SelectClick(TObject*) { selectWith("ab_DocAddress"); }

void TAddrBookCDSFrame::mi_SelClick(TObject* Sender) {
  // One handler serves the four menu items. A sender it doesn't recognise is treated as the
  // document address, the same choice the button itself makes.
  if (Sender == mi_SelAddr)
    selectWith("ab_Address");
  else if (Sender == mi_SelODocAddr)
    selectWith("ab_DocOAddress");
  else if (Sender == mi_SelOAddr)
    selectWith("ab_OAddress");
  else
    selectWith("ab_DocAddress");
}

void TAddrBookCDSFrame::SelMenuPopup(TObject*) {
  TDataSet* ds = DynCDS.get();
  // Tested first in each line below, so no field is read from a closed or empty dataset.
  const bool rows = DynCDS->Active() && !DynCDS->IsEmpty();
  mi_SelDocAddr->SetEnabled(rows && !fieldText(ds, "ab_DocAddress").isEmpty());
  mi_SelAddr->SetEnabled(rows && !fieldText(ds, "ab_Address").isEmpty());
  mi_SelODocAddr->SetEnabled(rows && !fieldText(ds, "ab_DocOAddress").isEmpty());
  mi_SelOAddr->SetEnabled(rows && !fieldText(ds, "ab_OAddress").isEmpty());
}

void TAddrBookCDSFrame::btn_RelListClick(TObject*) {
  const QList<int> keys = MarkedKeys();
  if (keys.isEmpty())
    return;
  // A picker narrows its own list, because the caller is waiting for this very window's answer.
  // The plain list leaves itself alone and opens a second one.
  if (SelectMode) {
    AddrParams().RelKeyList = keys;
    // Read before Requery, which replaces the rows the name comes from.
    AddrParams().RelSubjectName = SubjectName();
    AddrParams().UseRelList = true;
    Requery();
    return;
  }
  // A local object is enough: newList copies it into the new frame's parameters with Assign. The
  // sort order is taken over, so both lists are arranged alike.
  TAddrBookParams p(AddrMode);
  p.SortDef->Assign(AddrParams().SortDef);
  p.RelKeyList = keys;
  p.RelSubjectName = SubjectName();
  p.UseRelList = true;
  ShowAddrBook(&p, false, 0, Floating);
}

void TAddrBookCDSFrame::btn_EditRelsClick(TObject*) {
  // Relations belong to a stored entry, so an empty list or a row without a positive key does
  // nothing.
  if (const int k = currentKey(); k > 0)
    ShowAddrBookRels(k);
}

void TAddrBookCDSFrame::btn_UsageClick(TObject*) {
  if (const int k = currentKey(); k > 0)
    app().ShowABUsage(k);
}

void TAddrBookCDSFrame::btn_MapClick(TObject*) {
  PickRowCoordinates(DynCDS.get(), QStringLiteral("ab_Coord"),
                     [](TField* f, QString& text) { return RequireAddrBookDD().EditCoordField(f, text); });
}

void TAddrBookCDSFrame::mi_PrintAllClick(TObject* Sender) { btn_PrintClick(Sender); }

void TAddrBookCDSFrame::mi_PrintMarkedClick(TObject*) {
  const QList<int> keys = MarkedKeys();
  if (keys.isEmpty())
    return;
  PrintAddrBookKeys(this, AddrParams(), keys);
}

void TAddrBookCDSFrame::GetReportVariable(int id, QVariant& value) const { AddrParams().GetReportVariable(id, value); }

// ---- the entry dialog ----

TAddrBookDlgFrame::TAddrBookDlgFrame(TAddrBookCDSFrame* list)
    : TMstDlgFrame(list, list->ZfdCDS, list->AddrParams().DlgZfdNum, nullptr, nullptr, -1) {}

TAddrBookDlgFrame::~TAddrBookDlgFrame() {
  // Set only by CreateForDefinitions. A dialog opened from a list leaves it null and must not free
  // that list.
  if (ownedList_)
    ownedList_->Free();
}

QStringList TAddrBookDlgFrame::DfmResources() const {
  return TMstDlgFrame::DfmResources() << DfmResourceText(QStringLiteral(":/abforms/TAddrBookDlgFrame.dfm"));
}

void TAddrBookDlgFrame::DoCreate() {
  TMstDlgFrame::DoCreate();
  if (DesignInstance)
    return;
  FloatAsDialog();
  const bool fullUse = app().HasAnyFullSW();
  // The dialog has its own buttons, so the limits set on the list's buttons are repeated here.
  btn_Insert->SetEnabled(fullUse);
  btn_Delete->SetEnabled(fullUse);
  if (auto* list = dynamic_cast<TAddrBookCDSFrame*>(MasterFrame))
    btn_Insert->SetVisible(!list->AddrParams().RelListInForce());
}

// A dialog can't exist without a list behind it, so a plain list is made just for this one and
// handed to it.
TAddrBookDlgFrame* TAddrBookDlgFrame::CreateForDefinitions() {
  auto* list = new TAddrBookCDSFrame(false, false);
  try {
    auto* dlg = new TAddrBookDlgFrame(list);
    // From here on the dialog's destructor frees the list. If the dialog's constructor throws,
    // that destructor never runs, so the catch block has to free it.
    dlg->ownedList_ = list;
    return dlg;
  } catch (...) {
    list->Free();
    throw;
  }
}

// ---- the relations of one entry ----

TAddrBookRelsCDSFrame::TAddrBookRelsCDSFrame(int subjectKey) : TReportCDSFrame(relsParams()), SubjectKey(subjectKey) {
  initAddrBookFormResources();
  TOrvaCltApp& a = app();
  a.OpenReqSQL(QStringLiteral("ab_SurnameFirm, ab_Name, ab_BusinessField from _AddressBook where ab_Key = ?"),
               {subjectKey});
  // The request dataset is shared and its next query replaces these rows, so the texts are copied
  // into members at once. If the entry is missing they stay empty.
  if (a.ReqCDS()->RecordCount() > 0) {
    a.ReqCDS()->First();
    SubjectSurname = fieldText(a.ReqCDS(), "ab_SurnameFirm");
    SubjectName = fieldText(a.ReqCDS(), "ab_Name");
    SubjectBusinessField = fieldText(a.ReqCDS(), "ab_BusinessField");
  }
  DynCDS->AfterInsert = [this](TDataSet* ds) { DynCDSAfterInsert(ds); };
}

QStringList TAddrBookRelsCDSFrame::DfmResources() const {
  return TReportCDSFrame::DfmResources() << DfmResourceText(QStringLiteral(":/abforms/TAddrBookRelsCDSFrame.dfm"));
}

void TAddrBookRelsCDSFrame::ApplyParams() {
  RequireAddrBookDD().FillRelKindCaptions(MainDSD);
  // Shows only the rows whose first key is the subject. The value is an int, so it can go into the
  // text without quoting.
  MainDSD->WhereClause = QStringLiteral("(nabr_ABKey1 = %1)").arg(SubjectKey);
  MainDSD->OrderByClause = QStringLiteral("ab_SurnameFirm, nabr_RelKind");
}

void TAddrBookRelsCDSFrame::DoCreate() {
  DynCDS->RegisterFrame(this);
  TReportCDSFrame::DoCreate();
  if (DesignInstance)
    return;
  SetCaption(u(SAddrBookRelsTitle) + QStringLiteral(" - ") + SubjectSurname);
  FloatAsDialog();
}

void TAddrBookRelsCDSFrame::DynCDSAfterInsert(TDataSet*) {
  // Ties the new row to the subject; without it the row would fall outside the frame's own where
  // clause. ClearModified then keeps this default from counting as the user's change.
  DynCDS->ForceFieldInt(QStringLiteral("nabr_ABKey1"), SubjectKey, false);
  DynCDS->ClearModified();
}

void TAddrBookRelsCDSFrame::DynCDSBeforeDelete(TDataSet* DataSet) {
  TReportCDSFrame::DynCDSBeforeDelete(DataSet);
  // A relation is treated as part of its entry, so removing one takes the edit right and not the
  // right to delete entries.
  requireRight(FacAddrBookEdit);
  if (!DataSet->ControlsDisabled() &&
      ShowMessageDlg(u(SAddrBookDeleteConfirm), mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo)) != mrYes)
    Abort();
}

void TAddrBookRelsCDSFrame::GetReportVariable(int id, QVariant& value) const {
  // Numbers 100 to 102 give the subject's surname, name and business field; for other numbers
  // `value` is left unchanged.
  switch (id) {
    case 100: value = SubjectSurname; break;
    case 101: value = SubjectName; break;
    case 102: value = SubjectBusinessField; break;
    default: break;
  }
}

// ---- the relation names ----

TAddrBookRelNamesCDSFrame::TAddrBookRelNamesCDSFrame(TParentForm* mainForm)
    : TMasterCDSFrame(mainForm, app().dd_AddrBookRelNames, app().DCOMConn(), nullptr, -1, mainForm,
                      mainForm ? mainForm->MainFrame : nullptr, 3, -1, -1, -1, nullptr, true, false) {
  initAddrBookFormResources();
  DynCDS->OnAfterAutoApply = [this](TOrvaCDS* s, bool afterDelete) { DynCDSAfterAutoApply(s, afterDelete); };
}

QStringList TAddrBookRelNamesCDSFrame::DfmResources() const {
  return TMasterCDSFrame::DfmResources() << DfmResourceText(QStringLiteral(":/abforms/TAddrBookRelNamesCDSFrame.dfm"));
}

void TAddrBookRelNamesCDSFrame::AfterConstruction() {
  TMasterCDSFrame::AfterConstruction();
  SetCaption(u(SAddrBookRelNamesTitle));
}

void TAddrBookRelNamesCDSFrame::DoCreate() {
  DynCDS->RegisterFrame(this);
  TMasterCDSFrame::DoCreate();
}

// The set of relation names is fixed: existing ones can be edited, but inserting is refused here
// and deleting just below.
void TAddrBookRelNamesCDSFrame::DynCDSBeforeInsert(TDataSet*) { Abort(); }

void TAddrBookRelNamesCDSFrame::DynCDSBeforeDelete(TDataSet*) { Abort(); }

void TAddrBookRelNamesCDSFrame::DynCDSAfterAutoApply(TOrvaCDS* Sender, bool) {
  // The application gets the saved pair of names under its number, so what it holds follows the
  // edit without a reload.
  app().SetAddrBookRelName(Sender->GetFieldInt(QStringLiteral("cm_Num")),
                           Sender->GetFieldStr(QStringLiteral("cm_Name")),
                           Sender->GetFieldStr(QStringLiteral("cm_RevName")));
}

// ---- entry points ----

namespace {

// Shared start of the list functions: checks the view right before anything is built, then creates
// the frame and copies the caller's parameters into it.
TAddrBookCDSFrame* newList(bool selectMode, bool addrMode, const TAddrBookParams* params) {
  app().RequireRight(FacAddrBookView);
  RequireAddrBookDD();
  auto* f = Create<TAddrBookCDSFrame>(selectMode, addrMode);
  if (params) {
    // Assign overwrites the dialog form number as well. An address picker keeps the one its own
    // parameters were constructed with, so it is saved before the copy and put back after it.
    const int dlgForm = f->AddrParams().DlgZfdNum;
    f->AddrParams().Assign(*params);
    if (addrMode)
      f->AddrParams().DlgZfdNum = dlgForm;
  }
  return f;
}

// Frees a modal frame on each way out, exceptions included. Whatever the caller needs from the
// frame must be copied before the guard leaves its scope.
struct FreeFrame {
  TChildFrame* f;
  ~FreeFrame() { f->Free(); }
};

// Opens the list, puts it on `key` if one is given, and shows it modally. The report must be
// prepared first, as Locate needs rows. False means the preparation was not completed, the window
// was not closed with OK, or the list is empty.
bool pick(TAddrBookCDSFrame* list, bool ask, int key) {
  if (!list->PrepareReport(ask))
    return false;
  if (key > 0)
    list->DynCDS->Locate(QStringLiteral("ab_Key"), key);
  return list->ShowModalFrame() == mrOk && !list->DynCDS->IsEmpty();
}

}  // namespace

TAddrBookCDSFrame* ShowAddrBook(const TAddrBookParams* params, bool ask, int key, bool floating) {
  TAddrBookCDSFrame* f = newList(false, false, params);
  // On success the window lives on after the return, so there is no guard here; the frame is freed
  // only if opening it throws.
  try {
    f->RunReport(ask, floating);
    if (key > 0)
      f->DynCDS->Locate(QStringLiteral("ab_Key"), key);
  } catch (...) {
    f->Free();
    throw;
  }
  return f;
}

bool SelectAddrBookEntry(QString& name, int& key, const TAddrBookParams* params, bool ask) {
  TAddrBookCDSFrame* list = newList(true, false, params);
  FreeFrame guard{list};
  if (!pick(list, ask, key))
    return false;
  // `name` and `key` are written only after a confirmed pick; a cancelled one leaves the caller's
  // values as they were.
  name = list->DynCDS->GetFieldStr(QStringLiteral("ab_SurnameFirm"));
  key = list->DynCDS->GetFieldInt(QStringLiteral("ab_Key"));
  return true;
}

bool SelectAddrBookAddress(int& key, QString& name, const TAddrBookParams* params, bool ask, QString& address) {
  TAddrBookCDSFrame* list = newList(true, true, params);
  FreeFrame guard{list};
  // With a known entry the picker starts on that entry's relations and skips the parameter
  // question. Key 7 gives a RelKeyList of {7} and ask = false. If 7 is no longer stored, key
  // becomes 0, and the picker opens as an ordinary list with the caller's `ask`.
  if (key > 0) {
    TOrvaCltApp& a = app();
    a.OpenReqSQL(QStringLiteral("ab_SurnameFirm from _AddressBook where ab_Key = ?"), {key});
    if (a.ReqCDS()->RecordCount() > 0) {
      a.ReqCDS()->First();
      TAddrBookParams& p = list->AddrParams();
      p.RelKeyList = {key};
      p.RelSubjectName = fieldText(a.ReqCDS(), "ab_SurnameFirm");
      p.UseRelList = true;
      ask = false;
    } else {
      key = 0;
    }
  }
  if (!pick(list, ask, key))
    return false;
  name = list->DynCDS->GetFieldStr(QStringLiteral("ab_SurnameFirm"));
  key = list->DynCDS->GetFieldInt(QStringLiteral("ab_Key"));
  // The text selectWith composed, copied while the frame still exists.
  address = list->SelectedAddress;
  return true;
}

void ShowAddrBookRels(int key) {
  app().RequireRight(FacAddrBookView);
  RequireAddrBookDD();
  auto* f = Create<TAddrBookRelsCDSFrame>(key);
  // ShowModalFrame returns only when the window is closed, so the guard can free the frame right
  // after it.
  FreeFrame guard{f};
  f->PrepareReport(false);
  f->ShowModalFrame();
}

TAddrBookRelNamesCDSFrame* ShowAddrBookRelNames(TParentForm* mainForm) {
  TOrvaCltApp& a = app();
  a.RequireRight(FacAddrBookRelNames);
  a.LoadCheckMarkNames();
  auto* f = Create<TAddrBookRelNamesCDSFrame>(mainForm);
  // The frame is returned to the caller and stays open; it is freed here only if loading or
  // floating it fails.
  try {
    f->OpenData();
    f->Float();
  } catch (...) {
    f->Free();
    throw;
  }
  return f;
}
