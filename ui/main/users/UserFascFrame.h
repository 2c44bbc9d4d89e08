// The facility rights tree: every facility of the system in a fixed tree of
// groups, each leaf marked with the state the current user or group row
// gives it (granted, denied or unset), marked one at a time or a whole
// subtree at once, and written back into the row's two set columns.
//
//   TUserFascFrame     the frame: marks, the two columns, search
//   TAccUserFascFrame  filled with the accounting catalogue
//
//   auto* f = Create<TAccUserFascFrame>(window, FacilitySetCount);
//   f->SetDataSource(usersSource);
//   f->SetGrantFieldName("u_GrantSet");
//   f->SetDenyFieldName("u_DenySet");
#pragma once

#include "client/OrvaUtils.h"
#include "platform/ui/Forms.h"

#include <memory>

class TButton;
class TDataSource;
class TEdit;
class TFieldDataLink;
class TImageList;
class TLabel;
class TPanel;
class TSpeedButton;
class TTreeNode;
class TTreeView;

// Pictures of imgl_UserFascTree, a node's image index.
enum TFascImage : int { fiRoot = 0, fiGroup = 1, fiGranted = 2, fiDenied = 3, fiUnset = 4 };

inline constexpr char SFascNotFound[] = "عبارت جستجو (%s) يافت نشد.";
inline constexpr char SFascGrantAll[] =
    "اينكار منجر به \"مجاز\" شدن تمامي امكانات زيرمجموعه \"%s\" ميشود. آيا تاييد ميكنيد؟";
inline constexpr char SFascDenyAll[] =
    "اينكار منجر به \"غيرمجاز\" شدن تمامي امكانات زيرمجموعه \"%s\" ميشود. آيا تاييد ميكنيد؟";
inline constexpr char SFascRevokeAll[] =
    "اينكار منجر به حذف حالتهاي \"مجاز\" يا \"غيرمجاز\" از تمامي امكانات زيرمجموعه \"%s\" ميشود. آيا تاييد ميكنيد؟";

// The five state pictures, made once for the program.
TImageList* UserFascImages();

class TUserFascFrame : public TFrame {
  VIVUR_CLASS(TUserFascFrame)
 public:
  // Sets of `elementCount` elements from 0 (the users window: 1249).
  TUserFascFrame(TComponent* owner, int elementCount);
  ~TUserFascFrame() override;
  void AfterConstruction() override;

  TTreeView* trv_Fasc = nullptr;
  TPanel *pnl_Footer = nullptr, *pnl_Top = nullptr;
  TButton *btn_Grant = nullptr, *btn_Deny = nullptr, *btn_Revoke = nullptr, *btn_DenyList = nullptr, *btn_OK = nullptr,
          *btn_Cancel = nullptr;
  TLabel* lbl_SrchStr = nullptr;
  TEdit* edt_SrchStr = nullptr;
  TSpeedButton *btn_FindNext = nullptr, *btn_FindPrior = nullptr, *btn_FindTop = nullptr;

  // ---- introduced operations, in slot order
  virtual void BuildTree();
  virtual QString NotFoundText(const QString& text);
  virtual void GrantFieldChanged(TObject* sender);
  virtual void DenyFieldChanged(TObject* sender);
  virtual void UpdateFields(TObject* sender);
  virtual void ShowSets();
  virtual void ReadTree();

  void SetDataSource(TDataSource* source);
  void SetGrantFieldName(const QString& name);
  void SetDenyFieldName(const QString& name);
  // Selects the first node, depth first, of the facility.
  void SelectFacility(int facility);
  const TExtSet& GrantSet() const { return grant_; }
  const TExtSet& DenySet() const { return deny_; }

  // The tree's builders; a facility node's data is its number, a group's -1.
  TTreeNode* AddRootGroup(const QString& caption);
  TTreeNode* AddGroup(TTreeNode* parent, const QString& caption);
  TTreeNode* AddFacility(TTreeNode* parent, const QString& caption, int facility);
  static int NodeFacility(const TTreeNode* node);

  void btn_GrantClick(TObject* sender);
  void btn_DenyClick(TObject* sender);
  void btn_RevokeClick(TObject* sender);
  void trv_FascKeyDown(TObject* sender, quint16& key, TShiftState shift);
  void btn_FindFascClick(TObject* sender);
  void edt_SrchStrKeyPress(TObject* sender, QChar& key);

  // Leaving the frame while the row is edited writes both columns.
  void DoExit() override;

 private:
  enum class TMark { Grant, Deny, Revoke };
  void Mark(TMark mark);
  void Find(int direction);  // 1 forward, -1 backward
  TExtSet grant_, deny_;
  std::unique_ptr<TFieldDataLink> grantLink_, denyLink_;
};

class TAccUserFascFrame : public TUserFascFrame {
  VIVUR_CLASS(TAccUserFascFrame)
 public:
  using TUserFascFrame::TUserFascFrame;
  void BuildTree() override;
};
