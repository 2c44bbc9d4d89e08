// The voucher choosers: the voucher viewer reduced to browsing one owning
// module's vouchers and shown as a modal frame that hands back the voucher
// the user stood on. Enter (or the select button) closes it with OK and the
// four Sel fields take the voucher; Escape closes it without a choice. The
// frame hides itself rather than going away when it closes, so that its
// owner reads the choice and then frees it.
//
//   auto* f = Create<TInvSelectArtCDSFrame>(nullptr, date, overall, dept);
//   f->GotoArtNumOrLast(num, false);
//   if (f->ShowModalFrame() == mrOk) use(f->SelKey, f->SelNum);
//   f->Free();
#pragma once

#include "accounting/vouchers/ui/SingleArtFrame.h"

class TToolButton;

inline constexpr char SArtSelectHint[] = "انتخاب سند جاري (Enter)";

// The settings' form-definition kinds of the choosers, by owning module.
inline constexpr int SelectArtFormKinds[5] = {122, 202, 372, 628, 789};

class TSelectArtCDSFrame : public TSingleArtFrame {
  VIVUR_CLASS(TSelectArtCDSFrame)
 public:
  // The viewer's arguments; the form is the one the settings choose for
  // the module's chooser.
  TSelectArtCDSFrame(TComponent* owner, TDataDef* dataDef, TDataSetDef* linesDef, TDateTime date, bool overallNum,
                     int dept, int ownerSW, TParentForm* parentForm = nullptr);
  void DoCreate() override;
  // After the inherited answer, an OK close stores the shown voucher.
  bool CloseQuery(bool onlySelf) override;
  void GetCloseAction(TCloseAction& action) override { action = caHide; }
  void FrameKeyDown(quint16& key, TShiftState shift) override;

  TToolButton* btn_Select = nullptr;
  void btn_SelectClick(TObject* Sender);

  // The chosen voucher after an OK close.
  int SelNum = 0;
  TDateTime SelDate = 0;
  QString SelDesc;
  int SelKey = 0;

 private:
  void storeChoice();
  void disableDeptAndState(TComponent* owner);
};

class TAccSelectArtCDSFrame : public TSelectArtCDSFrame {
  VIVUR_CLASS(TAccSelectArtCDSFrame)
 public:
  TAccSelectArtCDSFrame(TComponent* owner, TDateTime date, bool overallNum, int dept,
                        TParentForm* parentForm = nullptr);
};

class TCFCSelectArtCDSFrame : public TSelectArtCDSFrame {
  VIVUR_CLASS(TCFCSelectArtCDSFrame)
 public:
  TCFCSelectArtCDSFrame(TComponent* owner, TDateTime date, bool overallNum, int dept,
                        TParentForm* parentForm = nullptr);
};

class TInvSelectArtCDSFrame : public TSelectArtCDSFrame {
  VIVUR_CLASS(TInvSelectArtCDSFrame)
 public:
  TInvSelectArtCDSFrame(TComponent* owner, TDateTime date, bool overallNum, int dept,
                        TParentForm* parentForm = nullptr);
};

// Its lines carry the sales modules' effective amount and unit price.
class TSalesSelectArtCDSFrame : public TSelectArtCDSFrame {
  VIVUR_CLASS(TSalesSelectArtCDSFrame)
 public:
  TSalesSelectArtCDSFrame(TComponent* owner, TDateTime date, bool overallNum, int dept,
                          TParentForm* parentForm = nullptr);
  void AfterConstruction() override;
};

class TWageSelectArtCDSFrame : public TSelectArtCDSFrame {
  VIVUR_CLASS(TWageSelectArtCDSFrame)
 public:
  TWageSelectArtCDSFrame(TComponent* owner, TDateTime date, bool overallNum, int dept,
                         TParentForm* parentForm = nullptr);
};

// The chooser of an owning module (0..4) for the dispatcher's table.
TSelectArtCDSFrame* CreateSelectArtCDSFrame(int module, TParentForm* main, bool overall, int dept, TDateTime date);

// The form-definition number the settings choose for a kind (0 without
// settings).
int ArtFormDefNum(int kind);
