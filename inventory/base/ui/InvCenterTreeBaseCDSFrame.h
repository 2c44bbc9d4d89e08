// The grid beside the centre tree: one group's centres in number order,
// edited in place or in their dialog (TInvCenterTreeDlgFrame). A new centre
// takes its group's roles (consumption and supply at the root) and its name
// as a prefix; editing and deleting a centre need the user to be allowed
// it. The centre screens derive from it and give their tree panel.
//
//   class TMyCentres : public TInvCenterTreeBaseCDSFrame {
//     TInvCenterTreeFrame* GetTreeFrame() override { return tree; }
//   };
#pragma once

#include "inventory/base/ui/InvCentersDD_DM.h"
#include "inventory/base/ui/InvTreeBaseCDSFrame.h"

class TInvCenterTreeFrame;
class TZfdDBGrid;

inline constexpr char SInvCenterDeleteConfirm[] = "تاييد حذف مركز تحت مكاننما.";
inline constexpr char SInvCenterGroupNotFound[] = "مركز سرگروه (كد %s) يافت نشد. احتمالا توسط كاربر ديگري حذف شده است.";
inline constexpr unsigned WM_ASKINVCENTERKEY = 0x8072;
inline constexpr int InvCenterTreeDlgFormKind = 323;
// Consumption and supply: the roles of a centre at the root.
inline constexpr int InvCenterRootRoles = 3;

class TInvCenterTreeBaseCDSFrame : public TInvTreeBaseCDSFrame, public IInvCenterVDataSource {
  VIVUR_CLASS(TInvCenterTreeBaseCDSFrame)
 public:
  TInvCenterTreeBaseCDSFrame(TParentForm* mainForm, int formDef);
  QStringList DfmResources() const override;

  TZfdDBGrid* dbg_Centers = nullptr;

  virtual TInvCenterTreeFrame* GetTreeFrame() = 0;
  TBaseTreeFrame* TreePanel() override;
  bool LocateCenter(int key) { return LocateKey(key); }
  void GetVirtualData(int contentId, QVariant& value) { GetVirtualValue(contentId, value); }
  void GetInvCenterVData(const TDataDef* dataDef, int contentId, QVariant& value) override;

 protected:
  void FillNewRow() override;
  void checkRow() override;
};

// The dialog of one centre of the grid.
class TInvCenterTreeDlgFrame : public TInvTreeDlgFrame {
  VIVUR_CLASS(TInvCenterTreeDlgFrame)
 public:
  explicit TInvCenterTreeDlgFrame(TInvCenterTreeBaseCDSFrame* list);
};
