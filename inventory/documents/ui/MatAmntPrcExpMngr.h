// The goods amounts and prices file of one warehouse (main menu, facility
// 575): the balance of every goods item and batch at a date of the current
// fiscal year, and for goods priced by specific identification every
// incoming line not yet used up, written by goods code into an exchange
// file that the stock-count sheet of another installation compares with
// its own stock. The file carries no base lists and is not completed by
// the server.
//
//   <_VQXML AppId=".." ... StockCode="12" Desc="..">
//     <_NonSpDetMats><_MatInh MatCode="0107" InvBatchCode="2" Amount="4" Price="40"/></_NonSpDetMats>
//     <_SpDetMats><_MatInh MatCode="0203" SerialNum="A7" ItrDate="45323" Amount="2" Price="200"/></_SpDetMats>
//   </_VQXML>
//
// Both selections are free statements on the request provider, so the
// server confines them to the vouchers the caller may read.
#pragma once

#include "fileio/ui/BaseXMLExpMngr.h"
#include "platform/rtl/DateTime.h"
#include "platform/ui/Forms.h"

#include <memory>

class TBitBtn;
class TComboBox;
class TDOMNode;
class TLabel;
class TMemo;
class TOrvaCDS;
class TPageControl;
class TTabSheet;
class TZfdDateEdit;

inline constexpr char SMatAmntPrcExpCaption[] = "ايجاد فايل صادره از موجودي كالاها";
inline constexpr char SMatAmntPrcExpYearRange[] = "موجودي کالاها در سال مالي جاري (%1)";
inline constexpr char SMatAmntPrcExpDateOutside[] = "تاريخ بايد در محدوده سال مالي باشد.";
inline constexpr char SMatAmntPrcExpReading[] = "سيستم در حال خواندن كالاها از سرور است";
inline constexpr char SMatAmntPrcExpNothing[] = "هيچ كالايي در محدوده موردنظر با توجه به شرايط درخواست شده يافت نشد.";
inline constexpr char SMatAmntPrcExpWriting[] = "پردازش كالاهاي صادره (تعداد = %1)";
inline constexpr char SMatAmntPrcExpStockGone[] = "انبار يافت نشد. احتمالا توسط كاربر ديگري حذف شده است.";
inline constexpr char SMatAmntPrcExpUpTo[] = " (تا تاريخ %1)";
inline constexpr char SMatAmntPrcExpDesc[] =
    "فايل صادره از موجودي كالاهاي انبار %1 (%2)\rدر سال مالي %3\rتعداد كالاها: %4";

// The pricing method of specific identification (mfp_PriceMethod).
inline constexpr int MatPriceMethodSpecific = 4;

class TMatAmntPrcExpMngr : public TBaseXMLExpMngr {
 public:
  // The document becomes an empty _VQXML root.
  TMatAmntPrcExpMngr();
  ~TMatAmntPrcExpMngr() override;

  // The chosen warehouse's st_Key (0 at start).
  int StockKey = 0;
  // 0: the end of the current fiscal year.
  TDateTime EndDate = 0;

  // The dialog; true when the user confirmed it.
  bool Execute();
  bool ShowDialog() { return Execute(); }
  // Reads, writes and saves the file behind the stoppable wait form; an
  // empty selection shows the information message and aborts silently.
  void Run();

  // The two selections (without "select"), their parameters being the
  // year's start, the end date and the warehouse's key.
  static QString NonSpDetMatsSQL();
  static QString SpDetMatsSQL();
  // The run's steps, the datasets open.
  void PrepareQuery();
  void WriteNonSpDetMats();
  void WriteSpDetMats();
  // Raises the refusal when the warehouse is gone.
  void WriteStockHeader();

 private:
  void writeList(TOrvaCDS& ds, const char* listName, bool specific);

  std::unique_ptr<TOrvaCDS> nonSpDS_, spDS_;
  int total_ = 0, done_ = 0;
};

class TMatAmntPrcExpDlg : public TForm {
  VIVUR_CLASS(TMatAmntPrcExpDlg)
 public:
  explicit TMatAmntPrcExpDlg(TComponent* owner) : TForm(owner) {}
  void AfterConstruction() override;

  TPageControl* pc_Main = nullptr;
  TTabSheet *ts_Range = nullptr, *ts_Note = nullptr;
  TLabel *lbl_DateRange = nullptr, *lbl_Stock = nullptr, *lbl_EndDate = nullptr;
  TComboBox* cb_Stocks = nullptr;
  TZfdDateEdit* edt_EndDate = nullptr;
  TMemo* mem_Note = nullptr;
  TBitBtn *btn_OK = nullptr, *btn_Cancel = nullptr;

  void LoadParams(const TMatAmntPrcExpMngr& m);
  void StoreParams(TMatAmntPrcExpMngr& m) const;
  // The refusal of the choices; empty when they pass.
  QString Validate() const;
  void FormCloseQuery(TObject* Sender, bool& CanClose);
};

// The main window's command of the export.
void RegisterMatAmntPrcExport();
