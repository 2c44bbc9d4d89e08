// The small lists vouchers, details and goods refer to: units of measure,
// currency units and departments. Each is a grid of its table in code
// order, edited in place by users with full use of a software kind and the
// list's facility; a new row takes the next code, deleting asks first, and
// every saved change refreshes the application's cached copy of the list.
// The accounting screen's units list also keeps units that goods use from
// being changed without facility 563.
//
//   ShowUnits([](TComponent* o) { return Create<TAccUnitsCDSFrame>(o); }, 1);
//   ShowDepts(mainForm, mainForm->MainFrame, 60, 0);
#pragma once

#include "ui/framework/MasterCDSFrame.h"

#include <functional>

class TZfdDBGrid;

inline constexpr char SUnitDeleteConfirm[] = "تاييد حذف واحد تحت مکان نما.";
inline constexpr char SDeptDeleteConfirm[] = "تاييد حذف بخش تحت مکان نما.";
inline constexpr char SUnitMainInMat[] = "واحد مورد نظر به عنوان واحد اصلي در يك كالا بكار رفته است.\r\rكد كالا: %s";
inline constexpr char SUnitMinorInMat[] = "واحد مورد نظر به عنوان واحد فرعي در يك كالا بكار رفته است.\r\rكد كالا: %s";
inline constexpr char SNoRightForThis[] = "امكان انجام اين كار در اختيارات شما تعريف نشده است.";
inline constexpr char SMissingRight[] = "امكاني كه در اختيار نداريد: \"%s\"";
inline constexpr char SUsedUnitsFacilityName[] = "اصلاح واحدهاي بكار رفته در كالاها";

// Form kind of the departments list.
inline constexpr int DeptsFormKind = 116;

// What tells one coded list from another.
struct TCodeListSpec {
  const char* Caption;
  int Facility;
  const char* KeyField;
  const char* CodeField;
  const char* DeleteConfirm;
  const char* InsertHint;
  const char* DeleteHint;
};

// The pattern the three lists share.
class TCodeListCDSFrame : public TMasterCDSFrame {
  VIVUR_CLASS(TCodeListCDSFrame)
 public:
  TCodeListCDSFrame(TComponent* owner, const TCodeListSpec& spec, TDataDef* dataDef, int formDef, TParentForm* mainForm,
                    TChildFrame* parentFrame, int imageIndex);
  void AfterConstruction() override;

  TZfdDBGrid* dbg_List = nullptr;

  // The largest code of the list plus 1 (1 for an empty list).
  int NextCode();
  // The row whose key is `num`.
  bool LocateNum(int num);
  const TCodeListSpec& Spec() const { return spec_; }

  // ---- overrides ----
  void DoCreate() override;
  void DynCDSBeforeInsert(TDataSet* DataSet) override;
  void DynCDSBeforeEdit(TDataSet* DataSet) override;
  void DynCDSBeforeDelete(TDataSet* DataSet) override;

  // ---- handlers ----
  void DynCDSAfterInsert(TDataSet* DataSet);
  void btn_RefreshClick(TObject* Sender);

 protected:
  // The application's cached copy of the list, read again.
  virtual void RefreshCache() = 0;

 private:
  TCodeListSpec spec_;
};

class TUnitsCDSFrame : public TCodeListCDSFrame {
  VIVUR_CLASS(TUnitsCDSFrame)
 public:
  explicit TUnitsCDSFrame(TComponent* owner);
  QStringList DfmResources() const override;

 protected:
  void RefreshCache() override;
};

// The accounting screen's units: a unit that goods use as their main or
// minor unit is changed only with facility 563.
class TAccUnitsCDSFrame : public TUnitsCDSFrame {
  VIVUR_CLASS(TAccUnitsCDSFrame)
 public:
  using TUnitsCDSFrame::TUnitsCDSFrame;
  void DynCDSBeforeEdit(TDataSet* DataSet) override;
};

class TCurrUnitsCDSFrame : public TCodeListCDSFrame {
  VIVUR_CLASS(TCurrUnitsCDSFrame)
 public:
  TCurrUnitsCDSFrame(TComponent* owner, TParentForm* mainForm, TChildFrame* parentFrame, int imageIndex);
  QStringList DfmResources() const override;

 protected:
  void RefreshCache() override;
};

class TDeptsCDSFrame : public TCodeListCDSFrame {
  VIVUR_CLASS(TDeptsCDSFrame)
 public:
  TDeptsCDSFrame(TComponent* owner, TParentForm* mainForm, TChildFrame* parentFrame, int imageIndex);
  QStringList DfmResources() const override;

 protected:
  void RefreshCache() override;
};

using TUnitsFrameFactory = std::function<TUnitsCDSFrame*(TComponent* owner)>;

// The units list of the given class, floating, on the unit `unitNum` when
// above 0.
TUnitsCDSFrame* ShowUnits(const TUnitsFrameFactory& frameClass, int unitNum);
// The currency units and departments lists, floating, on the row `num`
// when above 0; without a main window they cannot dock or go home.
TCurrUnitsCDSFrame* ShowCurrUnits(TParentForm* mainForm, TChildFrame* parentFrame, int imageIndex, int currNum);
TDeptsCDSFrame* ShowDepts(TParentForm* mainForm, TChildFrame* parentFrame, int imageIndex, int deptNum);
