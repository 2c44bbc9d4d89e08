// The organisation units' definition module: the tree dd_WOrgUnits (403)
// over _WOrgUnits with its default department, the list dd_WOrgUnitList of
// the name chooser, the complete group dsd_WOrgUnitComplete, the look-ups
// by code, key and jump code, the step to the next or previous unit of a
// report, and the requests that move (262), copy (263) and delete (264) a
// unit with its subtree. One module for the process.
//
//   TWOrgUnitInf inf;
//   if (WOrgUnitsDD().FindByCode(QStringLiteral("1/05"), inf)) ...
//   QString code = QStringLiteral("1/5");
//   WOrgUnitsDD().FindByJumpCode(code, inf);      // code becomes "1/05"
#pragma once

#include "platform/ui/Forms.h"

#include <QString>
#include <QVariant>

class TAccCltApp;
class TDataDef;
class TDataSetDef;
class TField;
class TVirtualField;
class TZfdCodeEdit;

inline constexpr int WOrgUnitsDDId = 403;
inline constexpr int FacWOrgUnits = 899;
// Report variables of the unit print: the row description and the code range.
inline constexpr int WOUPrnRowDescVar = 300;
inline constexpr int WOUPrnCodeRangeVar = 301;

// A unit as the look-ups read it.
struct TWOrgUnitInf {
  int Key = -1;
  QString Code;
  int Level = 0;
  int ChildDigitCount = 0;  // ou_CDC: 0 an operational unit
  QString Name;
};

// A frame or print template that answers the virtual fields of the unit
// definitions (the group fields 1 to 4 of dd_WOrgUnits, the print's
// variables).
class IWOrgUnitVDataSource {
 public:
  virtual ~IWOrgUnitVDataSource() = default;
  virtual void GetWOrgUnitVData(const TDataDef* dataDef, int contentId, QVariant& value) = 0;
};

class TWOrgUnitsDD_DM : public TDataModule {
  VIVUR_CLASS(TWOrgUnitsDD_DM)
 public:
  explicit TWOrgUnitsDD_DM(TComponent* owner);
  ~TWOrgUnitsDD_DM() override;
  QStringList DfmResources() const override;

  TDataDef* dd_WOrgUnits = nullptr;
  TDataSetDef* dsd_WOrgUnits = nullptr;
  TDataDef* dd_WOrgUnitList = nullptr;
  TDataSetDef* dsd_WOrgUnitList = nullptr;
  TDataSetDef* dsd_WOrgUnitComplete = nullptr;
  // The patterns of the unit's salary (447) and events (448) reports.
  TDataDef* dd_WOUMainRepPat = nullptr;
  TDataDef* dd_WOUTransRepPat = nullptr;

  // ---- look-ups (false when there is no such unit) ----
  bool FindByCode(const QString& code, TWOrgUnitInf& inf);
  bool FindByKey(int key, TWOrgUnitInf& inf);
  // Parts separated by "/": the first of at most OURDC digits names a unit
  // of the first level by number, each next one of at most the digits of
  // the unit found so far its child.
  bool JumpCodeToKey(const QString& text, int& key);
  // The jump code's unit; its code replaces the text.
  bool FindByJumpCode(QString& text, TWOrgUnitInf& inf);
  // The unit after (or before) the code in code order: an operational one
  // (levelMode 0), or one of the level, with the operational units above
  // it when includeEarlier (levelMode 1).
  bool FindNeighbourUnit(bool after, const QString& code, int level, int levelMode, bool includeEarlier, int& key,
                         QString& foundCode);
  // The caption of a children digit count from the ou_CDC pick list.
  QString GetCDCCaption(int digitCount) const;

  // ---- requests (parent -1: the first level) ----
  void MoveUnit(int key, int newParent);
  void CopyUnit(int key, int parent, bool withChildren);
  void DeleteUnit(int key);

  // ---- handlers ----
  void DataModuleCreate(TObject* Sender);
  void dpt_NumValidate(TField* Sender);
  void ou_CodeEditBtnClick(TObject* Sender);
  void dd_WOrgUnitsGetVData(TObject* ASender, TComponent* AComp, TVirtualField* VField, QVariant& VData);
  void dd_WOrgUnitListGetVData(TObject* ASender, TComponent* AComp, TVirtualField* VField, QVariant& VData);
};

// A code edit that is not bound to a dataset: its ellipsis opens the unit
// chooser (any unit) at the typed code and writes the chosen code back;
// the hint, when given, is the button's.
void WOrgUnitCodeButton(TZfdCodeEdit* edit, const QString& hint = QString());

// The program's application object, for the unit screens; raises without one.
TAccCltApp& WOrgUnitsApp();
// The first column of a statement's first row on the request dataset as a
// number; 0 without a row or for a null.
int WOrgUnitsScalar(const QString& sql, const QVariantList& params);

// The hourglass while a scope runs; the cursor it found afterwards.
class TWOUBusyCursor {
 public:
  TWOUBusyCursor();
  ~TWOUBusyCursor();
  TWOUBusyCursor(const TWOUBusyCursor&) = delete;
  TWOUBusyCursor& operator=(const TWOUBusyCursor&) = delete;

 private:
  int old_;
};

extern TWOrgUnitsDD_DM* WOrgUnitsDD_DM;
// Raises when the module was not made.
TWOrgUnitsDD_DM& WOrgUnitsDD();
void RegisterWOrgUnitsDDModule();
