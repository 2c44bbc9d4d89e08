// The e-mail list screen: e-mails waiting to be sent, each with its one
// PDF, held in the frame's own dataset (no provider, no change log: the
// rows are the data and live until the frame closes or are kept in a list
// file). The screen sends them through the mail sender, shows each row's
// status, deletes, edits one row in its dialog, shows a row's PDF, saves
// and loads list files, and asks before a list with unsent rows is lost.
//
//   auto* f = TEmailCDSFrame::CreateList();      // prepared, empty
//   f->AddEmail(subject, body, "Invoice", "ID-5", "a@example.com", pdf);
//   f->Dock();
//   f->SendEmails(TEmailSendKind::All);          // asks, then sends the unsent rows
//
// Sending needs the sending right only: status, sending mark and error text
// are the program's writes, not a user's edit of the row.
#pragma once

#include "ui/framework/MasterCDSFrame.h"
#include "ui/framework/ReportCDSFrame.h"

class TMenuItem;
class TPopupMenu;
class TZfdDBGrid;
class TEmailDlgFrame;
class TOrvaCltApp;

inline constexpr int EmailListFormKind = 23;
inline constexpr int EmailDlgFormKind = 24;
inline constexpr int ViewEmailListFacility = 54;
inline constexpr int EditEmailFacility = 55;
inline constexpr int DeleteEmailFacility = 56;

inline constexpr char SEmailListCaption[] = "فهرست Email ها";
inline constexpr char SEmailDlgCaption[] = "محاوره اصلاح يک Email";
inline constexpr char SEmailConfirmPrefix[] = "تاييد ";
inline constexpr char SSendEmailHint[] = "ارسال";
inline constexpr char SSendCurrentEmail[] = "ارسال Email تحت مکاننما";
inline constexpr char SResendCurrentEmail[] = "ارسال مجدد Email تحت مکاننما";
inline constexpr char SDeleteCurrentEmail[] = "حذف Email تحت مکاننما";
inline constexpr char SSendSelectedEmails[] = "ارسال %d Email انتخاب شده";
inline constexpr char SResendSelectedEmails[] = "ارسال مجدد %d Email انتخاب شده";
inline constexpr char SDeleteSelectedEmails[] = "حذف %d Email انتخاب شده";
inline constexpr char SSendAllEmails[] = "ارسال همه Emailها";
inline constexpr char SResendAllEmails[] = "ارسال مجدد همه Emailها";
inline constexpr char SDeleteSentEmails[] = "حذف همه Emailهاي ارسال شده";
inline constexpr char SSendingEmails[] = "ارسال Emailها";
inline constexpr char SEditEmailHint[] = "اصلاح سطر تحت مكان نما با محاوره (Shift+Enter)";
inline constexpr char SViewPdfHint[] = "ذخيره فايل PDF و بازنمايي آن";
inline constexpr char SSaveListHint[] = "ذخيره فهرست Emailها در يک فايل (F2)";
inline constexpr char SLoadListHint[] = "فراخواني فهرست Emailها از يک فايل";
inline constexpr char SPdfSaveTitle[] = "Pdf تعيين نام براي ذخيره فايل";
inline constexpr char SPdfFilter[] = "PDF Files (*.PDF)|*.PDF";
inline constexpr char SListSaveTitle[] = "oel تعيين نام براي ذخيره فايل";
inline constexpr char SListOpenTitle[] = "oel انتخاب يک فايل";
inline constexpr char SListFilter[] = "Orva Email List Files (*.oel)|*.oel";
inline constexpr char SSaveSentEmailsToo[] = "Emailهاي ارسال شده هم ذخيره شوند؟";
inline constexpr char SListReplaceWarning[] = "محتويات فايل جايگزين فهرست موجود خواهد شد. آيا تاييد ميکنيد؟";
inline constexpr char SListCloseQuestion[] =
    " آيا مايل به ذخيرهسازي فهرست Emailها در يک فايل ميباشيد؟\r"
    "(پاسخ منفي منجر به از دست رفتن فهرست Emailهاي ارسال نشده خواهد شد)\r";
inline constexpr char SEmailFileOverwrite[] = "فايل %s از قبل موجود است. آيا جايگزين شود؟";
inline constexpr char SEmailPdfInvalid[] = "فايل Pdf اين سطر معتبر نيست و بازنمايي نميشود.";

// Status colours of the grid and of its Excel export (0x00BBGGRR).
inline constexpr TColor EmailSentColor = 0x90EE90;
inline constexpr TColor EmailErrorColor = 0x0000FF;
inline constexpr TColor EmailSendingColor = 0xE6D8AD;

// The five send commands.
enum class TEmailSendKind {
  Current,    // btn_SendEmail, mi_SendEmail: selected or current rows not yet sent
  All,        // mi_SendAllEmail: every row not yet sent
  Resend,     // mi_ResendEmail: selected or current rows, sent or not
  ResendAll,  // mi_ResendAllEmail: every row
};

class TEmailCDSFrame : public TReportCDSFrame {
  VIVUR_CLASS(TEmailCDSFrame)
 public:
  TEmailCDSFrame();
  ~TEmailCDSFrame() override;
  void AfterConstruction() override;
  // A new list frame, prepared (its dataset open and empty) but not shown;
  // freed again when preparing fails.
  static TEmailCDSFrame* CreateList();

  TZfdDBGrid* dbg_Email = nullptr;
  TPopupMenu *SendEmailMenu = nullptr, *DeleteMenu = nullptr;
  TToolButton* btn_SendEmail = nullptr;
  TMenuItem *mi_SendEmail = nullptr, *mi_SendAllEmail = nullptr, *mi_ResendEmail = nullptr,
            *mi_ResendAllEmail = nullptr, *mi_Delete = nullptr, *mi_DeleteSentEmails = nullptr;
  TEmailDlgFrame* DlgFrame = nullptr;

  // The one way rows enter the list: appended with status 1, then the list
  // goes to its first row; a failure leaves the list without the row.
  void AddEmail(const QString& subject, const QString& body, const QString& fileName, const QString& id,
                const QString& to, const QByteArray& pdf);

  // ---- the commands ----
  void SendEmails(TEmailSendKind kind);
  // The selected rows, or the current row when none is selected.
  void DeleteEmails();
  void DeleteSentEmails();
  void EditEmail();
  // Writes the current row's PDF to the file (given the extension .pdf)
  // and opens it when it is a PDF; answers the file written.
  QString SaveRowPdf(const QString& path);
  void ViewPdf();
  // Asks about the sent rows; false when cancelled.
  bool SaveListTo(const QString& path);
  void LoadListFrom(const QString& path);
  // With the file dialogs; false when the user cancelled.
  bool SaveList();
  void LoadList();
  bool ListUnchangedSinceLoading() const { return loadedUnchanged_; }

  // ---- report-frame virtuals ----
  void ApplyParams() override {}
  TReportDlg* CreateReportDlg() override { return nullptr; }
  bool ExecuteReportDlg() override { return false; }

  // ---- overrides ----
  void DoCreate() override;
  void OpenData() override;
  void DynCDSBeforeInsert(TDataSet* DataSet) override;
  void DynCDSBeforeEdit(TDataSet* DataSet) override;
  void DynCDSBeforeDelete(TDataSet* DataSet) override;
  bool CanClose() override;
  void UpdateOnIdle() override;
  void FrameKeyDown(quint16& key, TShiftState shift) override;
  void GridToExcelCell(int ColumnIndex, bool& Export, TColor& Color) override;

  // The status or sending colour of a field's cell in the current row;
  // false when the cell keeps its own.
  bool CellColor(const QString& fieldName, TColor& color);

 private:
  void buildGrid();
  void buildCommands();
  void updateTexts();
  int selectedCount() const;
  // The rows to work on as bookmarks in list order: the selected ones, or
  // the current row.
  std::vector<TBookmark> chosenRows();
  // A file name from a dialog; empty when cancelled. Saving asks before
  // replacing an existing file.
  QString askFileName(bool saving, const char* title, const char* filter, const char* ext);
  bool confirm(const QString& text);
  TOrvaCltApp& cltApp() const;

  bool adding_ = false;
  // The program's own writes (sending, deleting the sent rows) are not a
  // user's edit.
  bool ownWrites_ = false;
  bool frozen_ = false;
  bool loadedUnchanged_ = false;
};

// The dialog that edits the list's current row (form kind 24).
class TEmailDlgFrame : public TMstDlgFrame {
  VIVUR_CLASS(TEmailDlgFrame)
 public:
  explicit TEmailDlgFrame(TEmailCDSFrame* list);
  ~TEmailDlgFrame() override;
  QStringList DfmResources() const override;
  void DoCreate() override;
  // The dialog of the definition dialogs' default form, on a list of its
  // own that it frees.
  static TEmailDlgFrame* CreateForDefinitions();

 private:
  TEmailCDSFrame* ownedList_ = nullptr;
};

// The main window's "سيستم ارسال Email": an empty list, docked.
void ShowEmailList();

// The list's data definition module, its form kinds in the definition
// dialogs, the main window's command and the e-mail export's list.
void RegisterEmailDDModules();
void RegisterEmailDefKinds();
void RegisterEmailCommands();
