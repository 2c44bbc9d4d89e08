// The voucher model of every owning module: the header table _Arts and the
// line table _Transes as the accounting (dd_Art, 108), receipts and payments
// (dd_CFCArt, 181), inventory (dd_InvArt, 217), sales (dd_SalesArt, 280) and
// payroll (dd_WageArt, 395) screens read them, and the main lines of a
// receipt and payment routine (dd_CFCWizardTranses, in memory). Made once at
// start-up after the common definitions (and those of inventory and sales,
// whose groups it merges by name when they exist); the definitions stay as
// completed at creation.
//
// The handlers the field definitions name (validation, buttons, text entry)
// belong to the line behaviour of the vouchers: the module binds each by
// its name to a slot of the handler table, which that code fills with
// SetArtMDHandler. A definition naming a handler the table does not know is
// a definition error when the module is made.
#pragma once

#include "platform/ui/Forms.h"

#include <QStringList>
#include <QVariant>
#include <array>
#include <functional>

class TDataDef;
class TDataSetDef;
class TDDField;
class TField;
class TClientDataSet;
class TDataSet;
class TVirtualField;

// What a voucher frame answers for the report variables of the voucher
// definitions (virtual field 400: the code and name of the current line's
// parent account).
class IArtVDataSource {
 public:
  virtual ~IArtVDataSource() = default;
  virtual void GetArtVData(TVirtualField* VField, QVariant& VData) = 0;
};

// The slots of the handler table, by the events they serve.
using TArtFieldNotify = std::function<void(TField* Sender)>;
using TArtFieldSetText = std::function<void(TField* Sender, const QString& Text)>;
using TArtEditBtnClick = std::function<void(TObject* Sender)>;
using TArtDecideByValue = std::function<void(TDDField* AFieldDef, TClientDataSet* ADataSet, TField* AField, bool AChanged)>;
using TArtFieldCalc = std::function<void(TField* AField, TDDField* AFieldDef)>;

// Fills the slot of a handler; raises EDataDefError for a name the table
// does not have or a handler of another kind. An empty function clears it.
void SetArtMDHandler(const QString& name, TArtFieldNotify fn);
void SetArtMDHandler(const QString& name, TArtFieldSetText fn);
void SetArtMDHandler(const QString& name, TArtEditBtnClick fn);
void SetArtMDHandler(const QString& name, TArtDecideByValue fn);
void SetArtMDHandler(const QString& name, TArtFieldCalc fn);

class TArtMD_DD_DM : public TDataModule {
  VIVUR_CLASS(TArtMD_DD_DM)
 public:
  explicit TArtMD_DD_DM(TComponent* owner);
  ~TArtMD_DD_DM() override;
  QStringList DfmResources() const override;

  // Raises EDataDefError naming the first handler of the text that the
  // module does not bind.
  static void CheckHandlerNames(const QString& dfmText);
  // The module's built-in definition text.
  static QString BuiltInText();

  TDataSetDef* dsd_ArtBase = nullptr;
  TDataSetDef* dsd_ArtUsers = nullptr;
  TDataSetDef* dsd_ArtOtherInf = nullptr;
  TDataSetDef* dsd_TransesBase = nullptr;
  TDataSetDef* dsd_TransesCurrUnit = nullptr;
  TDataSetDef* dsd_TransesOtherInf = nullptr;
  TDataSetDef* dsd_TransesAccDetCtrl = nullptr;

  TDataDef* dd_Art = nullptr;
  TDataSetDef* dsd_Art = nullptr;
  TDataSetDef* dsd_Transes = nullptr;
  TDataDef* dd_CFCArt = nullptr;
  TDataSetDef* dsd_CFCArt = nullptr;
  TDataSetDef* dsd_CFCTranses = nullptr;
  TDataDef* dd_InvArt = nullptr;
  TDataSetDef* dsd_InvArt = nullptr;
  TDataSetDef* dsd_InvTranses = nullptr;
  TDataDef* dd_SalesArt = nullptr;
  TDataSetDef* dsd_SalesArt = nullptr;
  TDataSetDef* dsd_SalesTranses = nullptr;
  TDataDef* dd_WageArt = nullptr;
  TDataSetDef* dsd_WageArt = nullptr;
  TDataSetDef* dsd_WageTranses = nullptr;
  TDataDef* dd_CFCWizardTranses = nullptr;
  TDataSetDef* dsd_CFCWizardTranses = nullptr;

  void DataModuleCreate(TObject* Sender);
  void dd_ArtGetVDataInFrame(TObject* ASender, TComponent* AComp, TVirtualField* VField, QVariant& VData);

  // ---- the process-wide state of the line handlers ----
  // Suspension: while above zero the line handlers return at once (the
  // voucher frames raise it around bulk work, always in pairs).
  static void SuspendEvents();
  static void ResumeEvents();
  static bool EventsSuspended();
  // Own writes: handlers that fill line fields raise it so that the field
  // events those writes trigger do nothing; the editor raises it while it
  // fills lines itself (code fields then take values without lookups).
  static void BeginOwnWrite();
  static void EndOwnWrite();
  static int OwnWriteCount();
  // Accounts and details with children accepted on a line (off; the
  // routine's lines frame turns it on while it fills a line from defaults).
  static bool AcceptNonLeaf;
  // The instrument selection of a receipt and payment editor: raises
  // "CFCDocSel Already in progress." while one is open.
  static void BeginCFCDocSelection(const QVariant& v1, const QVariant& v2, const QVariant& v3, const QVariant& v4);
  static void EndCFCDocSelection();
  static bool CFCDocSelectionInProgress();
  static std::array<QVariant, 4> CFCDocSelectionContext();

  // ---- services for other modules ----
  // The codes of the details allowed for the account at the level (1..5).
  static void ReadAccDetRelCodes(int accKey, int level, QStringList& codes);
  // Whether the detail or one of its parents is allowed at the level.
  static bool IsDetAllowedForAcc(int accKey, int detKey, int level);
  // Whether an entry of the list is the beginning of the code.
  static bool CodeMatchesPrefixes(const QString& code, const QStringList& prefixes);
  // art_Dept of the voucher header, reached from a nested line dataset
  // through its master (0 when none).
  static int GetArtDept(TDataSet* dataSet);
  // tr_AccKey and tr_Det1Key..tr_Det5Key of the current line: -1 for a null
  // detail, 0 for a null account and when the dataset lacks the field.
  static void ReadTransAccDets(TDataSet* dataSet, int& accKey, std::array<int, 5>& detKeys);
  // As ReadTransAccDets plus the 15 line tags (-1 when null); a null tag
  // whose definition names a parallel account tag takes the line's value of
  // that account tag.
  static void ReadTransAccDetsTags(TDataSet* dataSet, int& accKey, std::array<int, 5>& detKeys,
                                   std::array<int, 15>& tags);
  // Enables the controls of the line tags the mask allows (bit n-1 for tag
  // n) and that are defined as used; disables the others.
  static void ShowPatternTags(TClientDataSet* lines, int mask);
  // The text of a wage kind through the pick list of art_WageKind.
  static QString GetWageKindName(int kind);

 protected:
  // The definition text the module reads (the built-in one).
  virtual QString DefinitionText() const;
};

// The first TArtMD_DD_DM of the process (null before it is made).
extern TArtMD_DD_DM* ArtMD_DD_DM;

// Registers the module with the definition modules of the program, after
// the common ones:
//   RegisterVouchersDDModules();   // once, before CreateDDModules
//   CreateDDModules(nullptr);
void RegisterVouchersDDModules();
