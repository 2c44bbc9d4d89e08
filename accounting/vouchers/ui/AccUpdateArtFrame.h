// The editor of the accounting module's own vouchers. On top of the common
// editor it keeps the lines the voucher does not own from being changed
// (lines moved in from another module's document, total and partial lines,
// lines of a cost sheet), converts lines into total lines and back on the
// server under the voucher's edit lock, shows the partial lines in place of
// the totals on request, opens a line's source document or cost sheet, and
// prints the voucher in the ordinary or the KDM layout (Ctrl+P, Ctrl+Q).
//
//   RegisterAccArtEditor();   // start-up: the dispatcher's accounting row
//   TArtDispatcher::ShowArt(key, overall, lineKey, false, partials, 0, dept);
#pragma once

#include "accounting/vouchers/ui/UpdateArtFrame.h"

#include <functional>

class TMenuItem;
class TPopupMenu;

// Form kinds of the accounting voucher screens in the settings.
inline constexpr int AccArtDlgFormKind = 104;
inline constexpr int AccArtLineDlgFormKind = 105;
inline constexpr int AccUpdateArtFormKind = 121;

// Facilities of the total lines.
inline constexpr int FacTotalizeArt = 285;
inline constexpr int FacShowPartials = 286;

inline constexpr char SAccLineTotalNoEdit[] =
    "سطر تحت مكاننما، يك سطر \"سرجمع\" است. حساب، تفصيلي و مبالغ آن قابل تغيير نميباشند.";
inline constexpr char SAccLinePartialNoEdit[] =
    "سطر تحت مكاننما، يك سطر \"جزئي\" است. حساب، تفصيلي و مبالغ آن قابل تغيير نميباشند.";
inline constexpr char SAccLineMovedNoEdit[] =
    "سطر تحت مكاننما از يك سند ابتدايي مربوط به نرمافزار %s به حسابداري منتقل شده است. حساب، تفصيلي و مبالغ آن قابل "
    "تغيير نميباشند.";
inline constexpr char SAccLineCostNoEdit[] =
    "سطر تحت مكاننما مربوط به يک برگه هزينه است. حساب، تفصيلي و مبالغ آن قابل تغيير نيستند.";
inline constexpr char SAccLineTotalNoDelete[] = "سطر تحت مكاننما، يك سطر \"سرجمع\" است و قابل حذف نيست.";
inline constexpr char SAccLinePartialNoDelete[] = "سطر تحت مكاننما، يك سطر \"جزئي\" است و قابل حذف نيست.";
inline constexpr char SAccLineMovedNoDelete[] =
    "سطر تحت مكاننما از يك سند ابتدايي مربوط به نرمافزار %s به حسابداري منتقل شده است و قابل حذف نيست.";
inline constexpr char SAccLineCostNoDelete[] = "سطر تحت مكاننما مربوط به يک برگه هزينه است و قابل حذف نيست.";

inline constexpr char SAccTotalizeScopeDeb[] = "سطرهاي بدهکار سند";
inline constexpr char SAccTotalizeScopeCre[] = "سطرهاي بستانکار سند";
inline constexpr char SAccTotalizeScopeAll[] = "همه سطرهاي سند";
inline constexpr char SAccConfirmTotalize[] = "تاييد تبديل %s از جزئي به سرجمع.";
inline constexpr char SAccConfirmUntotalize[] =
    "تاييد تبديل %s از سرجمع به جزئي.\r\rتوجه: اينكار منجر به حذف شرح عمليات و ساير اطلاعات درج شده براي سطرهاي "
    "سرجمع خواهد شد.";
inline constexpr char SAccConfirmUntotalizeTrans[] =
    "تاييد تبديل سطر تحت مكان نما از سرجمع به جزئي.\r\rتوجه: اينكار منجر به حذف شرح عمليات و ساير اطلاعات درج شده "
    "براي سطر سرجمع خواهد شد.";
inline constexpr char SAccTotalizing[] = "سيستم در حال تبديل سطرهاي سند به \"سرجمع\" است.";
inline constexpr char SAccUntotalizing[] = "سيستم در حال خارج كردن سطرهاي سند از وضعيت \"سرجمع\" است.";
inline constexpr char SAccUntotalizingTrans[] = "سيستم در حال خارج كردن سطر سند از وضعيت \"سرجمع\" است.";

inline constexpr char SAccLineNotMoved[] =
    "سطر تحت مكاننما از ابتدا در همين سند حسابداري درج شده است (از نرمافزار ديگري منتقل نشده است).\r\rنمايش سند "
    "ابتدايي در اين وضعيت بيمعني است.";
inline constexpr char SAccLineIsTotal[] =
    "سطر تحت مكاننما، يك سطر \"سرجمع\" است كه در همين سند حسابداري تنظيم شده است.\r\rنمايش سند ابتدايي در اين "
    "وضعيت بيمعني است.";
inline constexpr char SAccLineNoAuxArt[] = "Non-BasicAcc, Non-Total Trans with no AuxArtKey.";
inline constexpr char SAccLineNoCostArt[] = "سطر تحت مکاننما مربوط به يک برگه هزينه نيست.";

// The cost subsystem's editor of one cost sheet, opened with the asking
// editor's department; filled by that subsystem (unfilled: the command is
// off).
using TOpenCostArt = std::function<void(int costArtKey, int dept)>;

class TAccUpdateArtFrame : public TUpdateArtFrame {
  VIVUR_CLASS(TAccUpdateArtFrame)
 public:
  // showPartials holds only for a user with facility 286.
  TAccUpdateArtFrame(TComponent* owner, TDateTime date, bool overallNum, int dept, bool showPartials,
                     TParentForm* parentForm = nullptr);
  void DoCreate() override;

  static inline TOpenCostArt OpenCostArt;

  bool PrintKDM = false;
  bool ShowPartials = false;

  // ---- the common editor's hooks ----
  TChildFrame* CreateLineDlgFrame() override;
  TChildFrame* CreateArtDlgFrame() override;
  void FocusLineStart() override;
  void CheckRight(int facility) override;
  bool HasRight(int facility) override;
  void CheckIndependentUser(int facility) override;
  // editKind other than 0: the edit touches account, details or amounts.
  void CheckLineEditable(int editKind) override;
  TPrnTemplate* CreatePrnTemplate() override;
  // The template prints exactly this voucher.
  void PreparePrnTemplate(TPrnTemplate* tmpl) override;
  TZpdPrintDlg* CreatePrnDlg() override;
  void FrameKeyDown(quint16& key, TShiftState shift) override;
  TArtParams* CreateArtParams() override;

  // 1 a total line, 2 a partial line, 0 an ordinary one (the current line).
  int LineTotalizedState();
  // The lines' where clause of the current view.
  QString LinesWhere() const;
  // The read-only state of the current line's fields.
  void SetLineReadOnlyState();

  // ---- controls ----
  TToolButton* btn_TotalizeArt = nullptr;
  TPopupMenu *menu_Print = nullptr, *menu_Totalize = nullptr, *DetViewMenu = nullptr;
  TMenuItem *mi_PrintArt = nullptr, *mi_PrintKDMArt = nullptr;
  TMenuItem *mi_TotalizeArt = nullptr, *mi_TotalizeArt_Deb = nullptr, *mi_TotalizeArt_Cre = nullptr,
            *mi_UntotalizeSep = nullptr, *mi_UntotalizeArt = nullptr, *mi_UntotalizeArt_Deb = nullptr,
            *mi_UntotalizeArt_Cre = nullptr, *mi_UntotalizeTrans = nullptr, *mi_TotalizeSep = nullptr,
            *mi_UntotalizeView = nullptr;
  TMenuItem *mi_ViewArt = nullptr, *mi_ViewCostArt = nullptr;

  // ---- handlers ----
  void btn_PrintClick(TObject* Sender);
  void btn_TotalizeArtClick(TObject* Sender);
  void DynCDSBeforeOpen(TDataSet* DataSet);
  void menu_TotalizePopup(TObject* Sender);
  void mi_TotalizeArtClick(TObject* Sender);
  void mi_UntotalizeArtClick(TObject* Sender);
  void mi_UntotalizeTransClick(TObject* Sender);
  void mi_UntotalizeViewClick(TObject* Sender);
  void TransCDSCalcFields(TDataSet* DataSet) override;
  void TransCDSAfterScrollCancel(TDataSet* DataSet) override;
  void TransCDSBeforeDelete(TDataSet* DataSet) override;
  void btn_DetViewClick(TObject* Sender);
  void DetViewMenuPopup(TObject* Sender);
  void mi_ViewCostArtClick(TObject* Sender);

 private:
  // Viewing, not opened for deleting, and full use of the accounting module.
  bool canConvert();
  // The steps every conversion shares: reload, question, the wait window,
  // the request under the voucher's edit lock, the refresh.
  void convert(const QString& question, const char* waitText, const std::function<void()>& request, bool backToTotals);
  // 0 all lines, 1 the debit ones, 2 the credit ones, from the item clicked.
  int scopeOf(TObject* sender, TMenuItem* deb, TMenuItem* cre) const;
  QString scopeText(int scope) const;
  TMenuItem* addItem(TPopupMenu* menu, const char* name, const char* caption, std::function<void(TObject*)> click);
};

// The accounting row of the voucher dispatcher, the main window's voucher
// commands and the voucher prints' definition kinds.
void RegisterAccArtEditor();
