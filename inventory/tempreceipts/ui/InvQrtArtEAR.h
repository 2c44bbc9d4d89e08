// The temporary receipt exchange file ("وارده VQ"): the sheet open in its
// editor written to one XML document, warehouses, centres, goods, batches
// and minor units by their codes, and such a file's lines read back into
// the sheet being edited, in this or another database. The root `_VQXML`
// carries the header, each `_FInvQrtTrans` one line with its inspection
// and return. Values, look-ups, the load's checks and the save dialog are
// the inventory exchange file's (TInvBaseEARHelper).
//
//   TInvQrtArtEARSaver::Run(editor);     // mi_SaveEAR
//   TInvQrtArtEARImporter::Run(editor);  // mi_ImportVQEInvQrtArt
#pragma once

#include "inventory/documents/ui/InvArtEAR.h"
#include "platform/xml/DOMDocument.h"

class TClientDataSet;
class TInvQrtArtCDSFrame;

inline constexpr char SInvQrtEAREmptyArt[] = "برگه فاقد سطر ميباشد. ذخيره برگه خالي ميسر نيست.";
inline constexpr char SInvQrtEARNote[] = "ذخيره يك برگه رسيد موقت در فايل \"وارده VQ\"\rتاريخ: %s\rشماره/سري: %d/%d";
inline constexpr char SInvQrtEAREmptyFile[] = "فايل وارده خالي (فاقد اطلاعات برگه رسيد موقت) است.";
inline constexpr char SInvQrtEARImportCaption[] = "فراخواني برگه رسيد موقت وارده VQ";
inline constexpr char SInvQrtEARKindRefused[] = "برگه رسيد موقت توانايي پذيرش نوع رخداد \"%s\" را ندارد.";

class TInvQrtArtEARHelper : public TInvBaseEARHelper {
 public:
  explicit TInvQrtArtEARHelper(TInvQrtArtCDSFrame* editor);
  TInvQrtArtCDSFrame* Editor() const { return editor_; }
  // ---- in slot order ----
  virtual void BindQrtTransFields();

 protected:
  TClientDataSet* lines() const;
  TInvQrtArtCDSFrame* editor_;
  bool keys_ = false;
  TField *fTransKind = nullptr, *fStock = nullptr, *fCenter = nullptr, *fMat = nullptr, *fBatch = nullptr,
         *fAmount = nullptr, *fMinorUnit = nullptr, *fMinorAmount = nullptr, *fMatSpec = nullptr, *fState = nullptr,
         *fInspectDate = nullptr, *fInspectNum = nullptr, *fInspectDesc = nullptr, *fReturned = nullptr,
         *fReturnDate = nullptr, *fReturnNum = nullptr, *fReturnDesc = nullptr, *fDesc = nullptr, *fODesc = nullptr,
         *fRefNum = nullptr, *fOtherNum = nullptr, *fRefDate = nullptr, *fOtherDate = nullptr, *fOrder = nullptr;
  // The key fields beside the codes, for a writer whose lines show no code.
  TField *fStockKey = nullptr, *fCenterKey = nullptr, *fMatKey = nullptr;
};

class TInvQrtArtEARSaver : public TInvQrtArtEARHelper {
 public:
  using TInvQrtArtEARHelper::TInvQrtArtEARHelper;
  static void Run(TInvQrtArtCDSFrame* editor);
  // fileName, when given, takes the save dialog's place.
  void Save(const QString& fileName = QString());

 private:
  void writeHeader();
  void writeLine(const TDOMNode& e);
};

class TInvQrtArtEARImporter : public TInvQrtArtEARHelper {
 public:
  using TInvQrtArtEARHelper::TInvQrtArtEARHelper;
  static void Run(TInvQrtArtCDSFrame* editor);
  // fileName, when given, takes the open dialog's place.
  void Import(const QString& fileName = QString());
  void BindQrtTransFields() override;
  int GetTransCount() const { return TransCount; }
  // Reads the file's summary; raises for a bad or empty file.
  void ReadFile(const QString& fileName);
  // The header (when chosen) and the lines of the loaded file.
  void ImportParts();

  QString FileName, FileDesc;
  double CrtTime = 0;
  int TransCount = 0;
  bool ImportHeader = false;
  int NextOrder = 0;

 private:
  void readHeader();
  void readLines();
  void readLine(const TDOMNode& e);
  // The line elements below the root at any depth, in document order.
  TDOMNodeList lineElements() const;
};

class TConfirmImportVQEInvQrtArtDlg : public TForm {
  VIVUR_CLASS(TConfirmImportVQEInvQrtArtDlg)
 public:
  explicit TConfirmImportVQEInvQrtArtDlg(TComponent* owner) : TForm(owner) {}
  void AfterConstruction() override;
  TLabel *lbl_FileName = nullptr, *lbl_CrtTime = nullptr, *lbl_TransCount = nullptr;
  TMemo* mem_Desc = nullptr;
  TCheckBox* cb_ImportInvQrtArtInf = nullptr;
  TBitBtn *btn_OK = nullptr, *btn_Cancel = nullptr;
  void LoadFrom(const TInvQrtArtEARImporter& importer);
  // True on OK, the choice written back.
  static bool Execute(TInvQrtArtEARImporter& importer);
};
