// The user's report defaults of account and detail trees, vouchers,
// receipts, receipt and payment documents, general report parameters and
// ledgers (pages 5, 6, 9 to 14 and 20 to 22 of the settings dialog). Each
// page edits a few published properties of TSettings and is built from the
// table of its controls, in the order it stores them.
//
// The family rules: a check box holds a Boolean, a drop-down list or a
// radio group an item index, an indent edit millimetres with one decimal.
// A control whose meaning needs a facility the user lacks shows its forced
// value, disabled, and is not stored: the user's own preference stays, and
// the reports force it through the accessors beside the property
// (TSettings::GetAccPrnAllDepts and the like). A box that governs another
// control enables it while checked; storing ignores enablement.
#pragma once

#include "ui/main/settings/AccSettingsDlg.h"

#include <vector>

class TSettings;

// One control of a page and the property it edits.
struct TusfControl {
  enum TKind { Check, List, Radio, Indent };
  TKind Kind = Check;
  const char* Name = nullptr;  // cb_, rg_ or edt_ and the property's name
  // A box's caption; the label of a list or an edit; a radio group's caption.
  const char* Caption = nullptr;
  std::vector<const char*> Items = {};  // lists and radio groups
  bool TSettings::*Flag = nullptr;
  int TSettings::*Index = nullptr;
  double TSettings::*Millimetres = nullptr;
  int Facility = 0;               // needed to edit it; 0: none
  bool ForcedValue = false;       // a box's value without the facility
  const char* Enables = nullptr;  // the control this box enables
};

class TusfPropPage : public TusfBase {
 public:
  // groupCaption: the boxes stand in a group box with this caption.
  TusfPropPage(TComponent* owner, int pageId, std::vector<TusfControl> controls, const char* groupCaption = nullptr);
  int GetPageId() const override { return pageId_; }
  void LoadPage() override;
  void StorePage() override;

 private:
  void updateDependents();
  int pageId_;
  std::vector<TusfControl> controls_;
  std::vector<TControl*> widgets_;
  // Shown forced at load: not stored.
  std::vector<bool> forced_;
};

#define VIVUR_USF_PAGE(Name)          \
  class Name : public TusfPropPage {  \
   public:                            \
    explicit Name(TComponent* owner); \
  };
VIVUR_USF_PAGE(TusfAccPrn)
VIVUR_USF_PAGE(TusfDetPrn)
VIVUR_USF_PAGE(TusfArtSelect)
VIVUR_USF_PAGE(TusfArtPrn)
VIVUR_USF_PAGE(TusfRctPrn)
VIVUR_USF_PAGE(TusfCFCDocs)
VIVUR_USF_PAGE(TusfCFCDocsCtrl)
VIVUR_USF_PAGE(TusfArtParams)
VIVUR_USF_PAGE(TusfMDPrn)
VIVUR_USF_PAGE(TusfJrnl)
VIVUR_USF_PAGE(TusfLedger)
#undef VIVUR_USF_PAGE

// Registers the pages above with the settings dialog.
void RegisterAccReportSettingsPages();
