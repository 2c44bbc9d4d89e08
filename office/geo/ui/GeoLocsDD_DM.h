// The definition module of the geographic locations: the coded tree as the
// location screens read and edit it (dd_GeoLocs, 11), the list of the name
// search and prints (dd_GeoLocList on the complete field set), and the
// client's operations on the tree: lookups by key, code and typed jump
// code, the effective map coordinate, the neighbouring location, and the
// server's requests that move, copy and delete subtrees.
//
//   TGeoLocInf inf;
//   if (GeoLocsDD_DM->GetGeoLocInfByCode(QStringLiteral("05/007"), inf)) ...
//   GeoLocsDD_DM->MoveGeoLoc(key, newParentKey);   // request 33
#pragma once

#include "platform/ui/Forms.h"

#include <QVariant>

class TDataDef;
class TDataSetDef;
class TField;
class TVirtualField;

// The built-in map point when neither the tree nor the settings give one.
inline constexpr char SBuiltInGeoCoord[] = "35.699758, 51.338033";

// What a lookup of one location answers.
struct TGeoLocInf {
  int Key = 0;
  QString Code;
  int Level = 0;
  int ChildDigitCount = 0;
  QString Name;
};

// The frame or dialog that answers the virtual fields of dd_GeoLocs (the
// group a list shows).
class IGeoLocGroupFrame {
 public:
  virtual ~IGeoLocGroupFrame() = default;
  virtual void GetVirtualValue(int contentId, QVariant& value) = 0;
};

class TGeoLocsDD_DM : public TDataModule {
  VIVUR_CLASS(TGeoLocsDD_DM)
 public:
  explicit TGeoLocsDD_DM(TComponent* owner);
  ~TGeoLocsDD_DM() override;
  QStringList DfmResources() const override;

  TDataDef* dd_GeoLocs = nullptr;
  TDataSetDef* dsd_GeoLocs = nullptr;
  TDataDef* dd_GeoLocList = nullptr;
  TDataSetDef* dsd_GeoLocList = nullptr;
  TDataSetDef* dsd_GeoLocComplete = nullptr;

  // ---- lookups (false and empty outputs when nothing is found) ----
  bool GetGeoLocInf(int key, TGeoLocInf& inf);
  bool GetGeoLocInfByCode(const QString& code, TGeoLocInf& inf);
  // A typed jump code ("5/7") walked from the root part by part; on
  // success the text becomes the location's full code.
  bool GetGeoLocInfByJumpCode(QString& code, TGeoLocInf& inf);
  int GetStateCat(int key);
  // The first coordinate up the parents, else the application's default,
  // else the built-in point.
  QString GetEffectiveCoord(int key);
  // mode 0: the next (previous) operational location; mode 1: the next at
  // `level` (with earlier leaves: or an operational one above it).
  bool FindAdjacentGeoLoc(bool next, const QString& code, int mode, int level, bool withEarlierLeaves, int& key,
                          QString& foundCode);

  // ---- the server's requests on subtrees ----
  void MoveGeoLoc(int key, int newParentKey);
  void CopyGeoLoc(int key, int targetParentKey, bool copyChildren);
  void DeleteGeoLocTree(int key);
  void SetChildrenStateCat(int parentKey, int stateCat);

  // ---- pick-list captions ----
  QString GetCDCText(int digitCount);
  QString GetStateCatText(int stateCat);

  // ---- handlers ----
  void DataModuleCreate(TObject* Sender);
  void dd_GeoLocsGetVDataInFrame(TObject* ASender, TComponent* AComp, TVirtualField* VField, QVariant& VData);
  void gl_CoordValidate(TField* Sender);
  void gl_CoordEditBtnClick(TObject* Sender);
  // The map picker on a location's coordinate field: it starts at the
  // location's text when valid, else at the parent's effective point; the
  // location's name is the search text. True when the field took a point.
  bool EditCoordField(TField* field, QString& text);
};

extern TGeoLocsDD_DM* GeoLocsDD_DM;

// Makes the module once for the program (under owner); later calls answer
// the one made.
TGeoLocsDD_DM& RequireGeoLocsDD(TComponent* owner = nullptr);
