// The stock-count sheet's import of a goods amounts and prices file another
// installation exported for one warehouse (the editor's command, after
// facility 497): the dialog gathers the goods range, pattern and the new
// lines' description and the file, whose warehouse must be the sheet's; a
// question confirms; request 208 carries the choices and the file's whole
// root under the editor's wait, and the result dialog lists the reply.
//
//   <Req MatStCode="01" MatEndCode="09" MatCodePat="0%" TransDesc=".."
//        CFYStDate="45292" CFYEndDate="45657" ArtKey="41" StockKey="3">
//     <_VQXML StockCode="12" ...>...</_VQXML>
//   </Req>
//   <Rep AddedCnt="2"><_MissedMats><_Mat Code="0107"/></_MissedMats>
//        <_MissedInvBatches><_InvBatch Code="4"/></_MissedInvBatches>
//        <_SpMismatches><_Mat Code="0203"/></_SpMismatches></Rep>
//
//   TMatAmntPrcXMLImporter::Run(editor);   // true: reload the sheet
#pragma once

#include "inventory/documents/InvArtFillRequests.h"
#include "platform/rtl/DateTime.h"
#include "platform/ui/Forms.h"
#include "platform/xml/DOMDocument.h"

#include <QString>
#include <memory>

class TBitBtn;
class TCountingInvArtCDSFrame;
class TEdit;
class TLabel;
class TMemo;
class TZfdCodeEdit;

inline constexpr int MatAmntPrcImportReqNo = InvArtFillRequests::ExportedCompareReqNo;

inline constexpr char SMatAmntPrcImportCaption[] = "فراخواني (و مقايسه با) فايل صادره از موجودي کالاها";
// The server refuses the same mismatch with the same text.
inline constexpr const char* SMatAmntPrcStockMismatch = InvArtFillRequests::SFillExportedOtherStock;
inline constexpr char SMatAmntPrcConfirm[] = "تاييد فراخواني فايل صادره از موجودي كالاها.";
inline constexpr char SMatAmntPrcCodeOrder[] = "کد كالاي شروع بايد کوچکتر يا مساوي کد كالاي خاتمه باشد.";
inline constexpr char SMatAmntPrcResultCaption[] = "حاصل فراخواني موجودي کالاها";
inline constexpr char SMatAmntPrcAdded[] = "%d سطر در برگه انبارگرداني درج گرديد.";
inline constexpr char SMatAmntPrcNoneAddedMissing[] =
    "هيچ سطري در برگه درج نشد. اين وضعيت ناشي از موجود نبودن كالا يا بچ مورد نياز در سيستم و يا منطبق بودن موجودي "
    "كالاها با سيستم ميباشد.";
inline constexpr char SMatAmntPrcAllAgree[] =
    "موجودي تمامي كالاهاي پردازش شده با موجودي آنها در فايل صادره مطابقت داشت. هيچ سطري در برگه درج نشد.";
inline constexpr char SMatAmntPrcMissedMats[] =
    "کد کالاهايي که در سيستم وجود ندارد (يا غيرعملياتي يا \"خدمت\" ميباشند):";
inline constexpr char SMatAmntPrcMissedBatches[] = "کد بچهايي که در سيستم وجود ندارد:";
inline constexpr char SMatAmntPrcSpMismatches[] = "وضعيت \"شناسايي ويژه\" كالاهاي زير با فايل صادره مطابقت ندارد: ";

class TMatAmntPrcXMLImporter {
 public:
  TMatAmntPrcXMLImporter();

  // The loaded file; empty until one is read.
  std::unique_ptr<TDOMDocument> ExportDoc;
  QString MatStCode, MatEndCode, MatCodePat, TransDesc, FileName;

  // True when request 208 ran (the sheet may have new lines).
  static bool Run(TCountingInvArtCDSFrame* editor);
  // Reads FileName into ExportDoc; a file that is not XML is refused with
  // the reader's reason.
  void LoadExportFile();
  // Whether the loaded file was exported from the warehouse of that code.
  bool StockMatches(int stockCode) const;
  // Request 208's attributes in their order, then the file's root moved
  // under the request's root (ExportDoc is empty afterwards).
  void WriteRequest(TDOMDocument& req, TDateTime fyStart, TDateTime fyEnd, int artKey, int stockKey);
};

class TMatAmntPrcXMLImportDlg : public TForm {
  VIVUR_CLASS(TMatAmntPrcXMLImportDlg)
 public:
  explicit TMatAmntPrcXMLImportDlg(TComponent* owner) : TForm(owner) {}
  void AfterConstruction() override;

  TLabel *lbl_MatStCode = nullptr, *lbl_MatEndCode = nullptr, *lbl_MatCodePat = nullptr, *lbl_TransDesc = nullptr,
         *lbl_File = nullptr, *lbl_FileName = nullptr;
  TZfdCodeEdit *edt_MatStCode = nullptr, *edt_MatEndCode = nullptr, *edt_MatCodePat = nullptr;
  TEdit* edt_TransDesc = nullptr;
  TBitBtn *btn_Open = nullptr, *btn_Preview = nullptr, *btn_OK = nullptr, *btn_Cancel = nullptr;
  QString FileName;

  void LoadFrom(const TMatAmntPrcXMLImporter& im);
  // Raises the refusal of a reversed range; writes nothing then.
  void SaveTo(TMatAmntPrcXMLImporter& im) const;
  // The open dialog first, on the importer's last file (cancel: false);
  // then the dialog with the importer's values; on OK the choices back.
  static bool Execute(TMatAmntPrcXMLImporter& im);

  void btn_OpenClick(TObject* Sender);
  void btn_PreviewClick(TObject* Sender);
  void mat_CodeBtnClick(TObject* Sender);
  void FormCloseQuery(TObject* Sender, bool& CanClose);

 private:
  TMatAmntPrcXMLImporter* target_ = nullptr;
};

class TMatAmntPrcImportErrDlg : public TForm {
  VIVUR_CLASS(TMatAmntPrcImportErrDlg)
 public:
  explicit TMatAmntPrcImportErrDlg(TComponent* owner) : TForm(owner) {}
  void AfterConstruction() override;

  TMemo* mem_Result = nullptr;
  TBitBtn* btn_Close = nullptr;

  // The memo's lines for request 208's reply.
  static QStringList ResultLines(const TDOMNode& reply);
  static void Execute(const TDOMNode& reply);
};

// The stock-count editor's import of an exported goods amounts file.
void RegisterMatAmntPrcXMLImporter();
