// Choosing the parent of a definition brought in from a file: the instances
// tree of the class with what is being placed written above it.
#pragma once

#include "client/ui/InstancesTreeBaseDlg.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"

class TImageList;

inline constexpr char SSelParentCaption[] = "انتخاب سرگروه براي يك %s";
inline constexpr char SSelParentMsg[] = "%s سرگروه (پدر) را از درخت زير انتخاب كنيد";
inline constexpr char SSelParentParentName[] = "نام %s سرگروه (پدر): %s";
inline constexpr char SSelParentName[] = "نام %s: %s";

class TSelectParentInsDlg : public TInstancesTreeBaseDlg {
  VIVUR_CLASS(TSelectParentInsDlg)
 public:
  explicit TSelectParentInsDlg(TComponent* owner) : TInstancesTreeBaseDlg(owner) {}
  QStringList DfmResources() const override;

  TPanel* pnl_Labels = nullptr;
  TLabel* lbl_Msg = nullptr;
  TLabel* lbl_Name = nullptr;
  TLabel* lbl_ParentName = nullptr;
  TPanel* pnl_Buttons = nullptr;
  TButton* btn_OK = nullptr;
  TButton* btn_Cancel = nullptr;

  // OK only while a node is chosen.
  void TheTreeViewChange(TObject* Sender, TTreeNode* Node);
};

// True with `parentKey` set to the chosen instance's key; false when
// cancelled (`parentKey` unchanged). The tree opens at `parentKey` when it is
// listed.
bool SelectParentInstance(const QString& insName, const QString& parentName, TImageList* images, int& parentKey,
                          const QString& kindTitle, const QString& className);
