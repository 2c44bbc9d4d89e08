// The summary of one geographic location: its code and name, the other
// name, where it stands in the tree (level, operational or the digits of
// its sub-group), its country-division category, the path of its code and
// how many address-book entries name it or a location below it. The
// accounting client's dialog adds the proforma and sales-sheet counts.
//
//   ShowGeoLocInfo(nullptr, key);   // key <= 0: the tree picker first
#pragma once

#include "platform/ui/Forms.h"

class TBitBtn;
class TLabel;
class TSingleGeoLocTreeFrame;

inline constexpr char SGeoLocInfoLevel[] = "سطح %d";
inline constexpr char SGeoLocInfoOperational[] = "عملياتي";

class TGeoLocInfoDlg : public TForm {
  VIVUR_CLASS(TGeoLocInfoDlg)
 public:
  explicit TGeoLocInfoDlg(TComponent* owner) : TForm(owner) {}
  QStringList DfmResources() const override;
  void AfterConstruction() override;

  TLabel *lbl_CodeNameCap = nullptr, *lbl_CodeName = nullptr;
  TLabel *lbl_ONameCap = nullptr, *lbl_OName = nullptr;
  TLabel *lbl_TreeStateCap = nullptr, *lbl_TreeState = nullptr;
  TLabel *lbl_StateCatCap = nullptr, *lbl_StateCat = nullptr;
  TLabel *lbl_ABCountCap = nullptr, *lbl_ABCount = nullptr;
  TBitBtn* btn_Close = nullptr;
  TSingleGeoLocTreeFrame* TreeFrame = nullptr;

  int GeoLocKey = 0;
  QString GeoLocCode;

  // Reads the location and its usage into the labels and the tree.
  virtual void LoadInfo();

 protected:
  // The usage count of a table's rows in the location or below it.
  int countBelow(const QString& countSql);
};

class TGeoLocAccInfoDlg : public TGeoLocInfoDlg {
  VIVUR_CLASS(TGeoLocAccInfoDlg)
 public:
  explicit TGeoLocAccInfoDlg(TComponent* owner) : TGeoLocInfoDlg(owner) {}
  QStringList DfmResources() const override;

  TLabel *lbl_ProformaCountCap = nullptr, *lbl_ProformaCount = nullptr;
  TLabel *lbl_SalesArtCountCap = nullptr, *lbl_SalesArtCount = nullptr;

  void LoadInfo() override;
};

// Facility 25; a key not above 0 asks for a location with the tree picker
// first and ends quietly on cancel. dlgClass: null for the application's
// dialog class (the accounting client's TGeoLocAccInfoDlg).
void ShowGeoLocInfo(const TClassInfo* dlgClass, int key);
