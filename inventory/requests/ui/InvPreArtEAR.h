// The request sheet exchange file ("وارده VQ"): the request open in its
// editor written to one XML document, warehouses, centres, goods and
// batches by their codes, and such a file's lines read back into the
// request being edited, in this or another database. The root `_VQXML`
// carries the header, each `_FInvPreTrans` one request line. Values,
// look-ups, the load's checks and the save dialog are the inventory
// exchange file's (TInvBaseEARHelper).
//
//   TInvPreArtEARSaver::Run(editor);     // mi_SaveEAR
//   TInvPreArtEARImporter::Run(editor);  // mi_ImportVQEInvPreArt
#pragma once

#include "inventory/documents/ui/InvArtEAR.h"

class TInvPreArtCDSFrame;

inline constexpr char SInvPreEAREmptyArt[] = "برگه فاقد سطر ميباشد. ذخيره برگه خالي ميسر نيست.";
inline constexpr char SInvPreEARNote[] =
    "ذخيره يك برگه درخواست در فايل \"وارده VQ\"\rنوع برگه: %s\rتاريخ: %s\rشماره/سري: %d/%d";
inline constexpr char SInvPreEAREmptyFile[] = "فايل وارده خالي (فاقد اطلاعات برگه درخواست) است.";
inline constexpr char SInvPreEARSaveCaption[] = "ذخيره برگه در فايل \"وارده VQ\"";
inline constexpr char SInvPreEARImportCaption[] = "فراخواني برگه درخواست وارده VQ";
inline constexpr char SInvPreEARKindRefused[] = "برگه درخواست توانايي پذيرش نوع رخداد \"%s\" را ندارد.";

// The facility of a request's save into a file.
inline constexpr int FacInvPreArtSaveEAR = 628;

class TInvPreArtEARHelper : public TInvBaseEARHelper {
 public:
  explicit TInvPreArtEARHelper(TInvPreArtCDSFrame* editor);
  TInvPreArtCDSFrame* Editor() const { return editor_; }
  // ---- in slot order ----
  virtual void BindPreTransFields();

 protected:
  TInvPreArtCDSFrame* editor_;
  bool keys_ = false;
  TField *fTransKind = nullptr, *fStock = nullptr, *fCenter = nullptr, *fMat = nullptr, *fBatch = nullptr,
         *fAmount = nullptr, *fMinorUnit = nullptr, *fMinorAmount = nullptr, *fMatSpec = nullptr, *fState = nullptr,
         *fConfirmed = nullptr, *fReserved = nullptr, *fDesc = nullptr, *fODesc = nullptr, *fRefNum = nullptr,
         *fOtherNum = nullptr, *fRefDate = nullptr, *fOtherDate = nullptr, *fOrder = nullptr;
  // The key fields beside the codes, for a writer whose lines show no code.
  TField *fStockKey = nullptr, *fCenterKey = nullptr, *fMatKey = nullptr;
};

class TInvPreArtEARSaver : public TInvPreArtEARHelper {
 public:
  using TInvPreArtEARHelper::TInvPreArtEARHelper;
  static void Run(TInvPreArtCDSFrame* editor);
  // fileName, when given, takes the save dialog's place.
  void Save(const QString& fileName = QString());

 private:
  void writeHeader();
  void writeLine(const TDOMNode& e);
};

class TInvPreArtEARImporter : public TInvPreArtEARHelper {
 public:
  using TInvPreArtEARHelper::TInvPreArtEARHelper;
  static void Run(TInvPreArtCDSFrame* editor);
  // fileName, when given, takes the open dialog's place.
  void Import(const QString& fileName = QString());
  void BindPreTransFields() override;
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
  QSet<int> AcceptedKinds;

 private:
  void readHeader();
  void readLines();
  void readLine(const TDOMNode& e);
};

class TConfirmImportVQEInvPreArtDlg : public TForm {
  VIVUR_CLASS(TConfirmImportVQEInvPreArtDlg)
 public:
  explicit TConfirmImportVQEInvPreArtDlg(TComponent* owner) : TForm(owner) {}
  void AfterConstruction() override;
  TLabel *lbl_FileName = nullptr, *lbl_CrtTime = nullptr, *lbl_TransCount = nullptr;
  TMemo* mem_Desc = nullptr;
  TCheckBox* cb_ImportInvPreArtInf = nullptr;
  TBitBtn *btn_OK = nullptr, *btn_Cancel = nullptr;
  void LoadFrom(const TInvPreArtEARImporter& importer);
  // True on OK, the choice written back.
  static bool Execute(TInvPreArtEARImporter& importer);
};
