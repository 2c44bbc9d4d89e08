// The frame that shows one voucher: its header and lines in the fiscal
// year, department and owning module it was opened for. It steps from
// voucher to voucher by number, reads at most 200 lines until asked for
// all (no sums while the lines are incomplete), keeps a line's currency and
// quantity fields consistent with its account and details, fills the
// parent-account text of the definitions, and answers the main window's
// questions about the current line. It edits nothing itself: the voucher
// editor and the module voucher frames derive from it.
//
//   auto* f = Create<TSingleArtFrame>(owner, ArtMD_DD_DM->dd_Art, ArtMD_DD_DM->dsd_Transes,
//                                     date, overall, dept, 0);
//   f->SetArtKey(key);        // shows the voucher
//   f->NextPrevPage(true);    // the next number of the scope
#pragma once

#include "accounting/vouchers/ui/ArtMD_DD_DM.h"
#include "accounting/vouchers/ui/TransValidator.h"
#include "platform/rtl/DateTime.h"
#include "ui/framework/MasterCDSFrame.h"

#include <array>
#include <functional>
#include <memory>

class TAccTreeAccess;
class TArtParams;
class TField;
class TLabel;
class TPanel;
class TToolButton;
class TWaitForm;

inline constexpr int ArtLineLimit = 200;

inline constexpr char SArtNotFoundByNum[] = "سند با شماره %d يافت نشد.";
inline constexpr char SArtNoNext[] = "سند \"بعدي\" وجود ندارد.";
inline constexpr char SArtNoPrev[] = "سند \"قبلي\" وجود ندارد.";
inline constexpr char SArtDeletedByOther[] = "سند يافت نشد. احتمالا توسط كاربر ديگري حذف شده است.";
inline constexpr char SArtPendingQuestion[] = "سند اصلاح شده است. آيا مايل به اعمال اصلاحات ميباشيد؟";
inline constexpr char SArtLimitedRead[] = "اين سند بيش از %d سطر دارد ";
inline constexpr char SArtDateOutsideFY[] = "تاريخ سند بايد در محدوده سال مالي جاري (%s تا %s) باشد.";
inline constexpr char SArtDateOperation[] = "تنظيم سند";
inline constexpr char SArtDefaultNotSet[] = "\"%s\" تعيين نشده است.";
inline constexpr char SArtDefaultsMismatch[] = "\"%s\" با \"%s\" مطابقت ندارد.";
inline constexpr char SArtNoCurrOps[] =
    "لطفا توجه كنيد: \r\rهيچيك از حساب و تفصيليهاي انتخاب شده در اين سطر نميتوانند عمليات ارزي داشته باشند. نوع ارز و "
    "مبلغ ارز وارد شده قبلي حذف خواهند شد.";
inline constexpr char SArtCurrChanged[] =
    "لطفا توجه كنيد: \r\rنوع ارز انتخاب شده قبلي در اين سطر با حساب يا تفصيليهاي انتخاب شده مطابقت نداشته و به نوع "
    "ارز صحيح تغيير داده خواهد شد.";
inline constexpr char SArtNoUnitOps[] =
    "لطفا توجه كنيد: \r\rهيچيك از حساب و تفصيليهاي انتخاب شده در اين سطر نميتوانند مقدار يا تعداد داشته باشند. مقدار "
    "يا تعداد  و نيز واحد انتخاب شده قبلي حذف خواهند شد.";
inline constexpr char SArtUnitChanged[] =
    "لطفا توجه كنيد: \r\rواحد مقدار يا تعداد انتخاب شده قبلي در اين سطر با حساب يا تفصيليهاي انتخاب شده مطابقت نداشته "
    "و به واحد صحيح تغيير داده خواهد شد.";
inline constexpr char SArtCopyLineHint[] = "افزودن سطر جديد با كپي از سطر قبلي";

// The main window's questions and drill-down commands about the current line.
inline constexpr unsigned WM_ART_ACCTRANSREP = 0x8065, WM_ART_DETTRANSREP = 0x8066, WM_ART_ASKACCKEY = 0x8067,
                          WM_ART_ASKDETKEY = 0x8068, WM_ART_ACCDATELEDGER = 0x8069, WM_ART_DETDATELEDGER = 0x806a,
                          WM_ART_ACCLEDGER = 0x806b, WM_ART_DETLEDGER = 0x806c, WM_ART_ACCTRANSWITHDETS = 0x8073,
                          WM_ART_ACCDATELEDGERWITHDETS = 0x8074, WM_ART_ACCTRANSFOR = 0x8077,
                          WM_ART_ACCDATELEDGERFOR = 0x8078;

class TSingleArtFrame;

// What a drill-down report is opened for: the current line and the frame's
// report parameters (owned by the caller of the routine).
struct TArtDrill {
  TSingleArtFrame* Frame = nullptr;
  TArtParams* Params = nullptr;
  int TransKey = 0;
  int AccKey = 0;
  std::array<int, 5> DetKeys{};
  std::array<int, 15> Tags{};
  bool Floating = false;
};
// The show routine of a drill-down message, filled by the ledgers module; a
// message without a routine stays unhandled.
using TArtDrillRoutine = std::function<void(const TArtDrill& drill)>;
void SetArtDrillRoutine(unsigned msg, TArtDrillRoutine routine);

class TSingleArtFrame : public TMasterCDSFrame, public IArtVDataSource, public IArtValidationHost {
  VIVUR_CLASS(TSingleArtFrame)
 public:
  // The definition of the owning module (dd_Art, dd_CFCArt ...) and its
  // lines; the fiscal year is the one that holds date.
  TSingleArtFrame(TComponent* owner, TDataDef* dataDef, TDataSetDef* linesDef, TDateTime date, bool overallNum,
                  int dept, int ownerSW, TParentForm* parentForm = nullptr, int zfdNum = 0);
  ~TSingleArtFrame() override;
  void AfterConstruction() override;
  void DoCreate() override;
  void RefreshData(bool closeOnFail) override;
  void WndProc(TMessage& message) override;

  TPanel* pnl_LimitedRead = nullptr;
  TToolButton* sep_LimitedRead = nullptr;
  TToolButton* btn_LimitedRead = nullptr;
  TToolButton* btn_DetCopyLine = nullptr;

  // ---- frame state ----
  TDateTime FYStart = 0, FYEnd = 0;
  QString FYText;
  bool OverallNum = false;
  int Dept = 0;
  int OwnerSW = 0;
  int ArtKey = -1;
  QString Caption, CaptionFormat;

  // The lines (the nested dataset; null before the first read).
  TOrvaCDS* TransCDS() { return GetDetCDS(); }
  // The lines' run-time definition.
  TDataSetDef* LinesDef();

  void SetFiscalYearOf(TDateTime date);
  void UpdateCaption();
  QString GetBaseCaptionTemplate() const { return CaptionFormat; }

  // ---- the voucher shown ----
  // art_Num across departments, else art_NumInDept (0 without a voucher).
  int GetArtNum();
  int GetShownNum() { return GetArtNum(); }
  void SetArtKey(int key);
  // Raises "سند با شماره %d يافت نشد." when the scope has no such number.
  void GotoArtNum(int num);
  // The number, else the last voucher; none: a silent abort with silent,
  // else the not-found message.
  void GotoArtNumOrLast(int num, bool silent);
  void GotoArtNumOrNearest(int num, bool silent) { GotoArtNumOrLast(num, silent); }
  // The smallest number of the scope (number 1 whenever it exists).
  void FirstPage();
  void LastPage();
  // Information and a silent abort past either end.
  void NextPrevPage(bool next);
  virtual void BeforeNavigate() {}
  virtual void AfterNavigate() {}

  // ---- the line limit ----
  bool LinesLimited() const { return limited_; }
  int LineLimit();
  void ShowLimitedRead();
  void ShowLimitedReadState() { ShowLimitedRead(); }
  void ReadAllLines();
  void LoadAllLines() { ReadAllLines(); }
  void RestoreLineLimit();
  void LoadLimitedLines() { RestoreLineLimit(); }

  // ---- checks and calculated fields ----
  virtual void DynCDSart_DateValidate(TField* Sender);
  void DynCDSCalcFields(TDataSet* DataSet);
  virtual void TransCDSCalcFields(TDataSet* DataSet);
  // After a scroll or a cancel of the lines (not while their controls are
  // off): the currency and unit controls of the current line.
  virtual void TransCDSAfterScrollCancel(TDataSet* DataSet);
  void DynCDSPendingAnounceMsg(TOrvaCDS* Sender, QString& Msg);

  // ---- currency and quantity of a line ----
  // The effective state (0 none, 1 the one default, 2 any) and the currency
  // (unit) the line's parties give; changedParty: -1 none, 0 the account,
  // 1..5 the details.
  void GetCurrInfo(int changedParty, int& state, int& curr);
  void GetUnitInfo(int changedParty, int& state, int& unit);
  void TransCDStr_CurrStateValidate(TField* Sender);
  void TransCDStr_CurrStateChange(TField* Sender);
  void TransCDStr_CurrAmountChange(TField* Sender);
  void TransCDStr_UnitStateValidate(TField* Sender);
  void TransCDStr_UnitStateChange(TField* Sender);
  void TransCDStr_UnitAmountChange(TField* Sender);
  // Enables the currency and unit controls for the current line.
  void RefreshCurrUnitCtrls();
  // The editor raises it while it validates the lines before a save: the
  // amount handlers then do nothing.
  int LineValidationCount = 0;

  // ---- copying a previous line ----
  void RememberLine(int lineNum, bool fromLast);
  void PasteRememberedLine();
  bool HasRememberedLine() const { return remembered_.Valid; }
  void btn_DetCopyLineClick(TObject* Sender);

  // ---- fills of the editor ----
  void BeginLineFill() { TArtMD_DD_DM::BeginOwnWrite(); }
  void EndLineFill() { TArtMD_DD_DM::EndOwnWrite(); }
  bool InLineFill() const { return TArtMD_DD_DM::OwnWriteCount() > 0; }

  // ---- report variables and parameters ----
  // The code and name of the general account above the line's parent.
  QString GetParentAccText();
  // The definition's variable 400 ("کد و نام حساب کل"), added when missing.
  void RegisterArtVirtualFields();
  void GetArtVData(TVirtualField* VField, QVariant& VData) override;
  void GetVirtualData(TVirtualField* VField, QVariant& VData) { GetArtVData(VField, VData); }
  // A new parameter object for a report of the frame's scope; the caller frees it.
  virtual TArtParams* CreateArtParams();

  // ---- what the line validator uses ----
  TOrvaCDS* ValidationHeadCDS() override;
  TOrvaCDS* ValidationLinesCDS() override { return TransCDS(); }
  int ValidationOwnerSW() const override { return OwnerSW; }
  // The busy window: the first level opens it (with the first gauge when
  // asked), the last closes it; the others do nothing without it.
  void BeginBusy(bool withGauge) override;
  void EndBusy() override;
  void SetBusyText(const QString& text) override;
  void StepBusyGauge(int max, int position) override;
  void HideBusy() override;
  void ShowBusy() override;
  TWaitForm* BusyForm() const { return busy_; }

 protected:
  void DynCDSAfterOpen(TDataSet* DataSet);
  // Hooks the lines' events once the nested dataset exists.
  void hookLines();

 private:
  struct TRemembered {
    bool Valid = false;
    QVariant AccKey;
    std::array<QVariant, 5> DetKeys;
    bool IsCre = false;
    QVariant Amount, CurrAmount, UnitAmount, Desc, OtherDesc, Curr, Unit, DueNum, DueDate, RefNum, RefDate,
        OtherNum, OtherDate;
    std::array<QVariant, 15> Tags;
  };
  void navigateTo(int key);
  void rereadLines(int limit);
  int partyOf(TField* stateField, const char* stem) const;
  void stateValidate(TField* sender, const char* stateStem, const char* defaultStem);
  void stateChange(TField* sender, bool currency);
  void amountChange(bool currency);
  void enableCurrUnit(bool currency, int state);
  void getPartyInfo(const char* stateStem, const char* defaultStem, int changedParty, int& state, int& value);

  bool limited_ = false;
  TWaitForm* busy_ = nullptr;
  int busyCount_ = 0;
  bool busyReadWait_ = false, busySaveWait_ = false;
  TOrvaCDS* hookedLines_ = nullptr;
  TField* hookedDate_ = nullptr;
  TRemembered remembered_;
  int parentKey_ = 0;
  QString parentText_;
  std::unique_ptr<TAccTreeAccess> treeAccess_;
};
