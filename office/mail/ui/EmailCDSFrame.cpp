/*
 * Builds the screen that holds outgoing e-mails in an in-memory dataset, DynCDS, and works on them
 * row by row. Rows come in through AddEmail or a list file; the commands then send, delete, edit,
 * save or show them, mostly by turning the grid's selection into bookmarks and walking those. Four
 * flags link the commands to the dataset's events: adding_ lets inserts through, ownWrites_ skips
 * the edit right, frozen_ skips the question before a deletion, and loadedUnchanged_ lets CanClose
 * skip its own. DoCreate must build the grid, run the base step and then build the commands, in
 * that order. The functions at the end register the screen, its dialog and the export's list with
 * the program.
 */
#include "office/mail/ui/EmailCDSFrame.h"

#include "client/ui/AccCltApp.h"
#include "client/ui/MessageDlg.h"
#include "client/ui/OrvaCltApp.h"
#include "controls/ZfdDBGrid.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/CommonDD_DM.h"
#include "core/ui/DynamicCDS.h"
#include "office/mail/MailRequest.h"
#include "office/mail/ui/EmailDD_DM.h"
#include "office/mail/ui/EmailListData.h"
#include "office/mail/ui/MailSender.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/DesktopServices.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "report/ui/ZpdMailMaker.h"
#include "ui/framework/WaitForm.h"
#include "ui/main/DefKinds.h"
#include "ui/main/MainCommands.h"

#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <mutex>

VIVUR_DEFINE_CLASS(TEmailCDSFrame, TReportCDSFrame, nullptr,
                   [](TClassBuilder<TEmailCDSFrame>& b) { b.MemberField("dbg_Email", &TEmailCDSFrame::dbg_Email); })
VIVUR_DEFINE_CLASS(TEmailDlgFrame, TMstDlgFrame, nullptr, [](TClassBuilder<TEmailDlgFrame>&) {})

static void initMailForms() { Q_INIT_RESOURCE(mailforms); }

namespace {

// Q_INIT_RESOURCE declares a function of the global namespace, so initMailForms stands outside
// this unnamed one. The once_flag lets both frame constructors call this freely.
void initMailFormResources() {
  static std::once_flag once;
  std::call_once(once, initMailForms);
}

// For the captions and messages, which hold Persian text; col below is for field and component
// names and file filters, which are plain Latin.
QString u8(const char* s) { return QString::fromUtf8(s); }
QString col(const char* s) { return QString::fromLatin1(s); }

// Runs before the base constructor, as its argument, so it must not touch the frame.
std::unique_ptr<TReportParams> listParams() {
  return std::make_unique<TReportParams>(RequireEmailDD().dd_EmailList, EmailListFormKind, 0, false, nullptr);
}

// Answers 0 when there is no application object or it has no settings, so a frame can be built
// without them.
int formDefNum(int kind) {
  TAccCltApp* acc = AccCltApp();
  return acc && acc->GetSettings() ? acc->GetSettings()->GetFormDefNum(kind) : 0;
}

TMenuItem* addItem(TComponent* owner, TPopupMenu* menu, const char* name, const QString& caption,
                   std::function<void(TObject*)> click) {
  auto* mi = Create<TMenuItem>(owner);
  mi->SetName(col(name));
  mi->SetCaption(caption);
  mi->OnClick = std::move(click);
  menu->Items()->Add(mi);
  return mi;
}

// Restores a flag of the frame when a command ends, however it ends.
struct TFlagScope {
  // The end writes false, not the value found at the start. Two scopes of the same flag must
  // therefore not nest: the inner one would switch the flag off while the outer still needs it.
  bool& flag;
  explicit TFlagScope(bool& f) : flag(f) { flag = true; }
  ~TFlagScope() { flag = false; }
};

// The columns of the list when no stored form gives them.
constexpr const char* kGridColumns[] = {el_Order,   el_Id,     el_To,      el_Subject,  el_FileName,
                                        el_PdfSize, el_Status, el_Sending, el_ErrorMsg, el_BodyText};

// The list frames of the e-mail export, handed to the export as its list.
class TEmailListHandle : public IZpdPdfEmailList {
 public:
  // The handle owns the frame from here until Show. An export that fails or never shows its list
  // thus leaves no frame behind.
  TEmailListHandle() : frame_(TEmailCDSFrame::CreateList()) {}
  ~TEmailListHandle() override {
    if (frame_)
      frame_->Free();
  }
  void AddPdfEmail(const QString& subject, const QString& bodyText, const QByteArray& pdf, const QString& recipient,
                   const QString& id, const QString& fileName) override {
    // Valid only before Show, which sets frame_ to null. The order of the arguments differs
    // between the two calls: the PDF comes third here and last in AddEmail.
    frame_->AddEmail(subject, bodyText, fileName, id, recipient, pdf);
  }
  void Show(bool floating) override {
    TEmailCDSFrame* f = frame_;
    // Shown, the main window owns it.
    frame_ = nullptr;
    if (floating)
      f->Float();
    else
      f->Dock();
  }

 private:
  TEmailCDSFrame* frame_;
};

}  // namespace

// ---- the list ----

TEmailCDSFrame::TEmailCDSFrame() : TReportCDSFrame(listParams()) {
  initMailFormResources();
  // The rows live here only: nothing is read from or applied to a server.
  DynCDS->ProviderName.clear();
  DynCDS->AutoApply = false;
  DynCDS->AfterPost = [this](TDataSet*) {
    if (!adding_)
      loadedUnchanged_ = false;
  };
  // While loadedUnchanged_ is true CanClose asks nothing, so a deletion has to clear it.
  DynCDS->AfterDelete = [this](TDataSet*) { loadedUnchanged_ = false; };
}

TEmailCDSFrame::~TEmailCDSFrame() = default;

void TEmailCDSFrame::AfterConstruction() {
  TReportCDSFrame::AfterConstruction();
  SetCaption(u8(SEmailListCaption));
}

// The caller owns the frame until it is docked or floated, and must free it if that step is not
// reached.
TEmailCDSFrame* TEmailCDSFrame::CreateList() {
  auto* f = Create<TEmailCDSFrame>();
  try {
    f->PrepareReport(false);
  } catch (...) {
    f->Free();
    throw;
  }
  return f;
}

// Throws instead of answering null, so callers can chain RequireRight without a test and a command
// cannot slip past its right when there is no application.
TOrvaCltApp& TEmailCDSFrame::cltApp() const {
  TOrvaCltApp* a = OrvaCltApp();
  if (!a)
    throw Exception(QStringLiteral("No application object"));
  return *a;
}

void TEmailCDSFrame::buildGrid() {
  dbg_Email = Create<TZfdDBGrid>(this);
  dbg_Email->SetName(QStringLiteral("dbg_Email"));
  dbg_Email->SetDataSetDef(RequireEmailDD().dsd_EmailList);
  // Add appends a column and its index then finds the same column through ZfdColumns, so the grid
  // shows the fields in the order of kGridColumns.
  for (const char* c : kGridColumns)
    dbg_Email->ZfdColumns(dbg_Email->Columns()->Add()->Index())->SetDesignFieldName(col(c));
  dbg_Email->SetParent(this);
  dbg_Email->SetAlign(alClient);
}

// Must run after the base DoCreate, since it hangs its own work on the base's toolbar and buttons,
// and after buildGrid, since it sets the double click of dbg_Email. Handlers assigned here replace
// those the base gave the same buttons.
void TEmailCDSFrame::buildCommands() {
  SendEmailMenu = Create<TPopupMenu>(this);
  SendEmailMenu->SetName(QStringLiteral("SendEmailMenu"));
  mi_SendEmail = addItem(this, SendEmailMenu, "mi_SendEmail", u8(SSendCurrentEmail),
                         [this](TObject*) { SendEmails(TEmailSendKind::Current); });
  mi_SendAllEmail = addItem(this, SendEmailMenu, "mi_SendAllEmail", u8(SSendAllEmails),
                            [this](TObject*) { SendEmails(TEmailSendKind::All); });
  mi_ResendEmail = addItem(this, SendEmailMenu, "mi_ResendEmail", u8(SResendCurrentEmail),
                           [this](TObject*) { SendEmails(TEmailSendKind::Resend); });
  mi_ResendAllEmail = addItem(this, SendEmailMenu, "mi_ResendAllEmail", u8(SResendAllEmails),
                              [this](TObject*) { SendEmails(TEmailSendKind::ResendAll); });
  btn_SendEmail = Create<TToolButton>(this);
  btn_SendEmail->SetName(QStringLiteral("btn_SendEmail"));
  btn_SendEmail->SetHint(u8(SSendEmailHint));
  btn_SendEmail->SetParent(tb_Master);
  btn_SendEmail->SetStyle(tbsDropDown);
  btn_SendEmail->SetDropdownMenu(SendEmailMenu);
  // The button's face does the same as the first entry of its menu; the other three kinds are
  // reached through the arrow.
  btn_SendEmail->OnClick = [this](TObject*) { SendEmails(TEmailSendKind::Current); };

  DeleteMenu = Create<TPopupMenu>(this);
  DeleteMenu->SetName(QStringLiteral("DeleteMenu"));
  mi_Delete = addItem(this, DeleteMenu, "mi_Delete", u8(SDeleteCurrentEmail), [this](TObject*) { DeleteEmails(); });
  mi_DeleteSentEmails =
      addItem(this, DeleteMenu, "mi_DeleteSentEmails", u8(SDeleteSentEmails), [this](TObject*) { DeleteSentEmails(); });
  btn_Delete->SetStyle(tbsDropDown);
  btn_Delete->SetDropdownMenu(DeleteMenu);
  btn_Delete->OnClick = [this](TObject*) { DeleteEmails(); };

  btn_EditByDlg->SetHint(u8(SEditEmailHint));
  btn_EditByDlg->OnClick = [this](TObject*) { EditEmail(); };
  btn_View->SetHint(u8(SViewPdfHint));
  btn_View->OnClick = [this](TObject*) { ViewPdf(); };
  // With no provider there is nothing to apply, so the base's apply button saves the list to a
  // file, and its save-and-new button below loads one.
  btn_ApplyUpdates->SetHint(u8(SSaveListHint));
  btn_ApplyUpdates->OnClick = [this](TObject*) { SaveList(); };
  btn_SaveAndNew->SetHint(u8(SLoadListHint));
  btn_SaveAndNew->OnClick = [this](TObject*) { LoadList(); };
  dbg_Email->OnDblClick = [this](TObject*) { EditEmail(); };
}

void TEmailCDSFrame::DoCreate() {
  buildGrid();
  // The grid is bound before the base step looks for it.
  DynCDS->RegisterFrame(this);
  TReportCDSFrame::DoCreate();
  // A design instance stops here, so its menu items, btn_SendEmail and DlgFrame stay null. The
  // later methods that may run on it test for that or for DesignInstance.
  if (DesignInstance)
    return;
  buildCommands();
  // Hides the base controls that have no use for a list without a server, pages or filter. Those
  // the base did not create are null and are passed over.
  for (TControl* c : std::initializer_list<TControl*>{
           btn_Insert, btn_Refresh, btn_CancelUpdates, btn_Print, btn_Options, sep_Options, btn_FirstPage, btn_PrevPage,
           btn_NextPage, btn_LastPage, sep_Page, pnl_PageNum, btn_Filter, sep_FilterBtn, btn_GridEdit, tb_Detail})
    if (c)
      c->SetVisible(false);
  if (TZfdDBGrid* grid = GetMstGrid()) {
    // dgMultiSelect is a bit number, not a mask, hence the shift. Without this option there would
    // be no selection of several rows for chosenRows to read.
    grid->SetOptions(grid->Options() | (1u << dgMultiSelect));
    // Coloured before the grid's own drawing, which fills the cell with the
    // brush; the selection's colour wins.
    grid->OnZfdDrawDataCell = [this, grid](TObject*, const QRect&, int, TZfdColumn* column, TGridDrawState, bool&) {
      TColor color;
      TField* field = column ? column->Field() : nullptr;
      if (field && !grid->IsHighlightBrush() && CellColor(field->FieldName, color))
        grid->Canvas()->setBrush(ColorToQColor(color));
    };
  }
  // Made once and shown again by each EditEmail. Its ownedList_ stays null, so its destructor does
  // not free this frame.
  DlgFrame = Create<TEmailDlgFrame>(this);
  updateTexts();
}

void TEmailCDSFrame::OpenData() {
  TReportCDSFrame::OpenData();
  if (DesignInstance)
    return;
  PrepareEmailListDataSet(*DynCDS);
}

// ---- rows ----

void TEmailCDSFrame::AddEmail(const QString& subject, const QString& body, const QString& fileName, const QString& id,
                              const QString& to, const QByteArray& pdf) {
  // Opens the gate in DynCDSBeforeInsert for this one row; the scope closes it again even when
  // adding the row throws.
  TFlagScope adding(adding_);
  AddEmailRow(*DynCDS, subject, body, fileName, id, to, pdf);
  DynCDS->First();
}

void TEmailCDSFrame::DynCDSBeforeInsert(TDataSet* DataSet) {
  // Rows come from AddEmail only.
  if (!adding_)
    Abort();
  TReportCDSFrame::DynCDSBeforeInsert(DataSet);
}

// The edit right is asked for here, when the row goes into editing, and not when the dialog opens.
// SendEmails sets ownWrites_, so a user with the sending right alone can still have statuses
// written.
void TEmailCDSFrame::DynCDSBeforeEdit(TDataSet* DataSet) {
  if (!ownWrites_)
    cltApp().RequireRight(EditEmailFacility);
  TReportCDSFrame::DynCDSBeforeEdit(DataSet);
}

// Guards the deletion of a single row. Commands that delete many check the right and ask once
// themselves, then set frozen_: ten selected rows give one question, not ten.
void TEmailCDSFrame::DynCDSBeforeDelete(TDataSet* DataSet) {
  // Deletions made with the display frozen were asked for as a whole.
  if (!frozen_) {
    cltApp().RequireRight(DeleteEmailFacility);
    if (!confirm(u8(SEmailConfirmPrefix) + u8(SDeleteCurrentEmail)))
      Abort();
  }
  TReportCDSFrame::DynCDSBeforeDelete(DataSet);
}

// Only Yes counts as consent; any other way of leaving the dialog answers false.
bool TEmailCDSFrame::confirm(const QString& text) {
  return ShowMessageDlg(text, mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo)) == mrYes;
}

int TEmailCDSFrame::selectedCount() const {
  TZfdDBGrid* grid = const_cast<TEmailCDSFrame*>(this)->GetMstGrid();
  return grid ? grid->SelectedRows()->Count() : 0;
}

// Callers must make sure the dataset is open and not empty, because without a selection the
// current row's bookmark is taken as it is. With rows A to D, and D then B selected, the result is
// B, D.
std::vector<TBookmark> TEmailCDSFrame::chosenRows() {
  std::vector<TBookmark> rows;
  TZfdDBGrid* grid = GetMstGrid();
  if (!grid || grid->SelectedRows()->Count() == 0) {
    rows.push_back(DynCDS->GetBookmark());
    return rows;
  }
  // In the order of the list, not of the selecting.
  DynCDS->DisableControls();
  // The walk moves the cursor, so the user's row is noted first and returned to before the
  // controls are switched on again.
  const TBookmark here = DynCDS->GetBookmark();
  for (DynCDS->First(); !DynCDS->Eof(); DynCDS->Next()) {
    const TBookmark b = DynCDS->GetBookmark();
    if (grid->SelectedRows()->Contains(b))
      rows.push_back(b);
  }
  DynCDS->GotoBookmark(here);
  DynCDS->EnableControls();
  return rows;
}

// ---- sending ----

void TEmailCDSFrame::SendEmails(TEmailSendKind kind) {
  if (!DynCDS->Active() || DynCDS->IsEmpty())
    return;
  TOrvaCltApp& app = cltApp();
  app.RequireRight(SendMailFacility);
  // The question is built from the caption of the matching menu item, which updateTexts keeps
  // current, so it names the number of selected rows.
  TMenuItem* item = kind == TEmailSendKind::Current  ? mi_SendEmail
                    : kind == TEmailSendKind::All    ? mi_SendAllEmail
                    : kind == TEmailSendKind::Resend ? mi_ResendEmail
                                                     : mi_ResendAllEmail;
  if (!confirm(u8(SEmailConfirmPrefix) + item->Caption()))
    return;
  // Made after the user's consent but before any row is touched: if it throws, the list is as it
  // was.
  std::unique_ptr<TMailSender> sender = CreateMailSender(app);
  // Posts a row still being edited, so that the text just typed is what gets sent. ownWrites_ is
  // not set yet at this point.
  if (DynCDS->State() == TDataSetState::dsEdit || DynCDS->State() == TDataSetState::dsInsert)
    DynCDS->Post();
  // The kind splits into two independent choices, which rows and whether sent ones count. Resend
  // gives allRows false and resend true; All gives true and false.
  const bool allRows = kind == TEmailSendKind::All || kind == TEmailSendKind::ResendAll;
  const bool resend = kind == TEmailSendKind::Resend || kind == TEmailSendKind::ResendAll;
  // Taken before the first send because ProcessMessages lets the user click in the grid meanwhile;
  // a changed selection then does not alter the run. For the whole list it stays empty and the
  // dataset itself is walked.
  const std::vector<TBookmark> rows = allRows ? std::vector<TBookmark>() : chosenRows();
  TWaitForm* wait = ShowStoppableProgressForm(this);
  // Frees the progress form on every way out: the end, a stop or an exception.
  struct FreeWait {
    TWaitForm* w;
    ~FreeWait() { w->Free(); }
  } freeWait{wait};
  wait->lbl_Mes1->SetCaption(u8(SSendingEmails));
  TFlagScope own(ownWrites_);
  // Handed to SendEmailRow so the grid can show the row's state during the run. ProcessMessages is
  // also what lets a click on the stop button arrive.
  auto repaint = [this] {
    if (TZfdDBGrid* grid = GetMstGrid())
      grid->update();
    ProcessMessages();
  };
  auto sendOne = [&] { SendEmailRow(*DynCDS, *sender, resend, repaint); };
  if (allRows) {
    for (DynCDS->First(); !DynCDS->Eof(); DynCDS->Next()) {
      sendOne();
      // Looked at after a row is done, so a stop does not break off a send midway. The cursor then
      // stays on the last row handled, while a full run goes back to the first.
      if (wait->Cancelled())
        return;
      wait->SetProgress(DynCDS->RecordCount(), DynCDS->RecNo());
      ProcessMessages();
    }
    DynCDS->First();
    return;
  }
  int done = 0;
  for (const TBookmark& b : rows) {
    DynCDS->GotoBookmark(b);
    sendOne();
    if (wait->Cancelled())
      return;
    // Counts rows handled, not their place in the list: the second of five chosen rows reports 5
    // and 2, wherever it stands.
    wait->SetProgress(int(rows.size()), ++done);
    ProcessMessages();
  }
}

// ---- deleting ----

void TEmailCDSFrame::DeleteEmails() {
  if (!DynCDS->Active() || DynCDS->IsEmpty())
    return;
  const int n = selectedCount();
  if (n == 0) {
    DynCDS->Delete();  // asks in BeforeDelete
    return;
  }
  // Right and question come here because frozen_ silences DynCDSBeforeDelete during the loop
  // below.
  cltApp().RequireRight(DeleteEmailFacility);
  if (!confirm(u8(SEmailConfirmPrefix) + FormatV(u8(SDeleteSelectedEmails), n)))
    return;
  // All bookmarks are gathered before the first deletion, since deleting moves the cursor and
  // would upset a walk through the list.
  const std::vector<TBookmark> rows = chosenRows();
  TFlagScope frozen(frozen_);
  DynCDS->DisableControls();
  try {
    for (const TBookmark& b : rows) {
      DynCDS->GotoBookmark(b);
      DynCDS->Delete();
    }
  } catch (...) {
    // DisableControls and EnableControls must balance, or the grid would stay frozen after a
    // failed deletion.
    DynCDS->EnableControls();
    throw;
  }
  DynCDS->EnableControls();
  // The selection still holds bookmarks of deleted rows. The grid needs no test here: a count
  // above 0 can only have come from one.
  GetMstGrid()->SelectedRows()->Clear();
}

void TEmailCDSFrame::DeleteSentEmails() {
  if (!DynCDS->Active() || DynCDS->IsEmpty())
    return;
  // Deleting rows needs the delete right, all at once as one by one.
  cltApp().RequireRight(DeleteEmailFacility);
  if (!confirm(u8(SEmailConfirmPrefix) + u8(SDeleteSentEmails)))
    return;
  TFlagScope frozen(frozen_);
  DeleteSentEmailRows(*DynCDS);
  // Refreshes instead of clearing, because selected rows that were not sent are still in the list.
  if (TZfdDBGrid* grid = GetMstGrid())
    grid->SelectedRows()->Refresh();
}

// ---- editing and viewing ----

void TEmailCDSFrame::EditEmail() {
  if (!DlgFrame || !DynCDS->Active() || DynCDS->IsEmpty())
    return;
  DlgFrame->ShowModalFrame();
}

void TEmailCDSFrame::FrameKeyDown(quint16& key, TShiftState shift) {
  // Compares the whole shift state, so Shift+Enter opens the dialog but Ctrl+Shift+Enter goes on
  // to the base. Setting key to 0 marks the key as used up.
  if (key == 13 && shift == (1u << ssShift)) {
    key = 0;
    EditEmail();
    return;
  }
  TReportCDSFrame::FrameKeyDown(key, shift);
}

QString TEmailCDSFrame::SaveRowPdf(const QString& path) {
  QString target = path;
  // Only ever a .pdf file: the desktop opens it by its extension.
  if (!target.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
    target += QLatin1String(".pdf");
  // By now "a.txt" has become "a.txt.pdf", while "A.PDF" is kept as it is.
  const QByteArray pdf = DynCDS->FieldByName(col(el_Pdf))->AsBytes();
  QFile f(target);
  // A short write counts as failure too, not just a file that cannot be opened.
  if (!f.open(QIODevice::WriteOnly) || f.write(pdf) != pdf.size())
    throw EFCreateError(QStringLiteral("Cannot create file \"%1\".").arg(target));
  // Closed before the desktop opens it, so that buffered bytes reach the file first.
  f.close();
  // Only content that starts like a PDF is handed to the desktop. Other content has been written
  // and stays on disk, but the caller gets an exception; an empty field ends here too, after
  // leaving an empty file.
  if (!pdf.startsWith("%PDF-"))
    throw Exception(u8(SEmailPdfInvalid));
  OpenUrl(QUrl::fromLocalFile(QFileInfo(target).absoluteFilePath()));
  return target;
}

void TEmailCDSFrame::ViewPdf() {
  if (!DynCDS->Active() || DynCDS->IsEmpty())
    return;
  const QString path = askFileName(true, SPdfSaveTitle, SPdfFilter, "PDF");
  if (!path.isEmpty())
    SaveRowPdf(path);
}

// ---- list files ----

QString TEmailCDSFrame::askFileName(bool saving, const char* title, const char* filter, const char* ext) {
  TOpenDialog* dlg = saving ? Create<TSaveDialog>(this) : Create<TOpenDialog>(this);
  struct FreeDlg {
    TOpenDialog* d;
    ~FreeDlg() { d->Free(); }
  } freeDlg{dlg};
  dlg->SetTitle(u8(title));
  dlg->SetFilter(col(filter));
  dlg->SetDefaultExt(col(ext));
  if (!dlg->Execute(this))
    return QString();
  const QString path = dlg->FileName();
  // Refusing to replace the file answers an empty name, just as cancelling does, so callers have
  // one case to test.
  if (saving && QFileInfo::exists(path) && !confirm(FormatV(u8(SEmailFileOverwrite), QFileInfo(path).fileName())))
    return QString();
  return path;
}

// Asks only if there is a sent row; otherwise withSent stays true and nothing is left out. Yes
// keeps the sent rows, No drops them from the file, Cancel writes nothing.
bool TEmailCDSFrame::SaveListTo(const QString& path) {
  bool withSent = true;
  if (HasSentEmailRows(*DynCDS)) {
    const int answer =
        ShowMessageDlg(u8(SSaveSentEmailsToo), mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo) | MsgBtn(mbCancel));
    if (answer == mrCancel)
      return false;
    withSent = answer == mrYes;
  }
  SetTempCursor(crHourGlass);
  // Puts the cursor back even when writing the file throws.
  struct Restore {
    TEmailCDSFrame* f;
    ~Restore() { f->RestoreCursor(); }
  } restore{this};
  SaveEmailListFile(*DynCDS, path, withSent);
  return true;
}

bool TEmailCDSFrame::SaveList() {
  if (!DynCDS->Active() || DynCDS->IsEmpty())
    return false;
  const QString path = askFileName(true, SListSaveTitle, SListFilter, "oel");
  return !path.isEmpty() && SaveListTo(path);
}

void TEmailCDSFrame::LoadListFrom(const QString& path) {
  // Should loading delete rows, DynCDSBeforeDelete asks neither for the right nor for consent;
  // LoadList has already put its own question.
  TFlagScope frozen(frozen_);
  DynCDS->DisableControls();
  try {
    LoadEmailListFile(*DynCDS, path);
  } catch (...) {
    DynCDS->EnableControls();
    throw;
  }
  DynCDS->EnableControls();
  // The old bookmarks belong to the rows that were replaced.
  if (TZfdDBGrid* grid = GetMstGrid())
    grid->SelectedRows()->Clear();
  // Set last: posts and deletions during loading would clear it through the dataset's events, and
  // a load that throws must not reach it.
  loadedUnchanged_ = true;
}

void TEmailCDSFrame::LoadList() {
  if (DynCDS->Active() && !DynCDS->IsEmpty() && !confirm(u8(SListReplaceWarning)))
    return;
  const QString path = askFileName(false, SListOpenTitle, SListFilter, "oel");
  if (!path.isEmpty())
    LoadListFrom(path);
}

bool TEmailCDSFrame::CanClose() {
  if (loadedUnchanged_ || !DynCDS->Active() || DynCDS->IsEmpty())
    return TReportCDSFrame::CanClose();
  bool unsent = false;
  {
    const TBookmark here = DynCDS->GetBookmark();
    // Whatever is not esSent counts as unsent, a failed row included. The loop ends at the first
    // such row, and the bookmark undoes the move.
    for (DynCDS->First(); !DynCDS->Eof() && !unsent; DynCDS->Next())
      unsent = DynCDS->FieldByName(col(el_Status))->AsInteger() != esSent;
    DynCDS->GotoBookmark(here);
  }
  if (!unsent)
    return TReportCDSFrame::CanClose();
  switch (ShowMessageDlg(u8(SListCloseQuestion), mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo) | MsgBtn(mbCancel))) {
    // SaveList answers false when one of its dialogs is cancelled, which keeps the frame open
    // instead of losing the rows.
    case mrYes: return SaveList();
    case mrNo: return true;
    default: return false;
  }
}

// ---- look ----

void TEmailCDSFrame::updateTexts() {
  // The menu items exist only after buildCommands; they are set together, so testing one is
  // enough.
  if (!mi_SendEmail)
    return;
  const int n = selectedCount();
  // With nothing selected the fixed text about the current row is used; with 3 rows selected the
  // other text gets 3 in place of %d. One selected row also takes the counted form.
  auto text = [n](const char* none, const char* some) { return n == 0 ? u8(none) : FormatV(u8(some), n); };
  const QString send = text(SSendCurrentEmail, SSendSelectedEmails);
  btn_SendEmail->SetHint(send);
  mi_SendEmail->SetCaption(send);
  mi_ResendEmail->SetCaption(text(SResendCurrentEmail, SResendSelectedEmails));
  const QString del = text(SDeleteCurrentEmail, SDeleteSelectedEmails);
  btn_Delete->SetHint(del);
  mi_Delete->SetCaption(del);
}

void TEmailCDSFrame::UpdateOnIdle() {
  TReportCDSFrame::UpdateOnIdle();
  if (DesignInstance)
    return;
  updateTexts();
  const bool rows = DynCDS->Active() && !DynCDS->IsEmpty();
  // Comes after the base step, so this rule has the last word on these buttons: they need at least
  // one row.
  for (TToolButton* b : {btn_SendEmail, btn_Delete, btn_EditByDlg, btn_View, btn_ApplyUpdates})
    if (b)
      b->SetEnabled(rows);
  // Loading must stay possible on an empty list, which is the usual moment for it.
  if (btn_SaveAndNew)
    btn_SaveAndNew->SetEnabled(true);
}

// Reads the current row, so the dataset must stand on the row being drawn or exported. On false,
// color is left as it came. A failed row gives its status cell 0x0000FF, which is red because blue
// is the highest byte.
bool TEmailCDSFrame::CellColor(const QString& fieldName, TColor& color) {
  if (!DynCDS->Active() || DynCDS->IsEmpty())
    return false;
  if (fieldName.compare(col(el_Status), Qt::CaseInsensitive) == 0) {
    const int status = DynCDS->FieldByName(col(el_Status))->AsInteger();
    if (status == esSent)
      color = EmailSentColor;
    else if (status == esError)
      color = EmailErrorColor;
    else
      return false;
    return true;
  }
  // The sending colour belongs to the el_Sending cell; during a send the status cell keeps the
  // colour of its own value.
  if (fieldName.compare(col(el_Sending), Qt::CaseInsensitive) == 0 &&
      DynCDS->FieldByName(col(el_Sending))->AsBoolean()) {
    color = EmailSendingColor;
    return true;
  }
  return false;
}

void TEmailCDSFrame::GridToExcelCell(int ColumnIndex, bool&, TColor& Color) {
  TZfdDBGrid* grid = GetMstGrid();
  if (!grid || ColumnIndex < 0 || ColumnIndex >= grid->Columns()->Count())
    return;
  // A column need not be bound to a field, so this can be null.
  TField* field = grid->Columns()->Items(ColumnIndex)->Field();
  // Only the status is coloured in the workbook.
  if (field && field->FieldName.compare(col(el_Status), Qt::CaseInsensitive) == 0)
    CellColor(field->FieldName, Color);
}

// ---- the row dialog ----

TEmailDlgFrame::TEmailDlgFrame(TEmailCDSFrame* list)
    : TMstDlgFrame(list, list->ZfdCDS, formDefNum(EmailDlgFormKind), nullptr, nullptr, -1) {
  initMailFormResources();
}

TEmailDlgFrame::~TEmailDlgFrame() {
  // Set only by CreateForDefinitions; a dialog that belongs to a shown list must leave that list
  // alone.
  if (ownedList_)
    ownedList_->Free();
}

QStringList TEmailDlgFrame::DfmResources() const {
  // Adds this dialog's form text after the inherited ones.
  return TMstDlgFrame::DfmResources() << DfmResourceText(QStringLiteral(":/mailforms/TEmailDlgFrame.dfm"));
}

void TEmailDlgFrame::DoCreate() {
  TMstDlgFrame::DoCreate();
  if (DesignInstance)
    return;
  SetCaption(u8(SEmailDlgCaption));
  FloatAsDialog();
}

TEmailDlgFrame* TEmailDlgFrame::CreateForDefinitions() {
  // The dialog's constructor takes its dataset from a list, so one is made just for it. ownedList_
  // is set only once the dialog exists; if its constructor throws, the list is freed in the catch
  // block and nowhere else.
  auto* list = new TEmailCDSFrame();
  try {
    auto* dlg = new TEmailDlgFrame(list);
    dlg->ownedList_ = list;
    return dlg;
  } catch (...) {
    list->Free();
    throw;
  }
}

// ---- the program's roads in ----

void ShowEmailList() {
  TOrvaCltApp* app = OrvaCltApp();
  if (!app)
    throw Exception(QStringLiteral("No application object"));
  // Checked before the frame is built, so a refusal leaves nothing to free.
  app->RequireRight(ViewEmailListFacility);
  TEmailCDSFrame* f = TEmailCDSFrame::CreateList();
  try {
    f->Dock();
  } catch (...) {
    f->Free();
    throw;
  }
}

void RegisterEmailDDModules() {
  static std::once_flag once;
  // Repeated calls register the module a single time.
  std::call_once(
      once, [] { RegisterDDModule([](TComponent* owner) -> TDataModule* { return Create<TEmailDD_DM>(owner); }); });
}

void RegisterEmailDefKinds() {
  TDefKindRow list;
  // A function, not a value: the data definition is looked up when the row is used, so it need not
  // exist at registration.
  list.DataDef = [] { return RequireEmailDD().dd_EmailList; };
  list.FrameClass.Class = &TEmailCDSFrame::StaticClassInfo();
  list.FrameClass.Construct = []() -> TBaseCDSFrame* { return new TEmailCDSFrame(); };
  TDefKindHandlers::Register(TDefDispatcher::FormDefs, EmailListFormKind, std::move(list));
  TDefKindRow dlg;
  dlg.DataDef = [] { return RequireEmailDD().dd_EmailList; };
  dlg.FormCaption = u8(SEmailDlgCaption);
  dlg.FrameClass.Class = &TEmailDlgFrame::StaticClassInfo();
  // The dialog cannot stand without a list, hence the special maker instead of a plain new as for
  // the list above.
  dlg.FrameClass.Construct = []() -> TBaseCDSFrame* { return TEmailDlgFrame::CreateForDefinitions(); };
  TDefKindHandlers::Register(TDefDispatcher::FormDefs, EmailDlgFormKind, std::move(dlg));
}

void RegisterEmailCommands() {
  // This name is the main window's command, which opens an empty list; the menu item mi_SendEmail
  // inside the frame sends rows.
  RegisterMainCommand(QStringLiteral("mi_SendEmail"), [] { ShowEmailList(); });
  // Each call makes a new handle with a list frame of its own, so two exports do not mix their
  // rows.
  SetZpdEmailListFactory([]() -> std::unique_ptr<IZpdPdfEmailList> { return std::make_unique<TEmailListHandle>(); });
}
