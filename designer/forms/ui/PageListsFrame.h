// The pages of page controls and panel groups in the component editor, with
// the lists in which their sheets and panels are added, renamed or edited,
// deleted and reordered. The lists act on the component at once: Cancel of
// the editor does not undo them, as their notice says.
#pragma once

#include "designer/forms/ui/CompEdit.h"

#include <memory>

class TButton;
class TCheckBox;
class TComboBox;
class TEdit;
class TFontDialog;
class TGroupBox;
class TLabel;
class TListBox;
class TOrvaColorBox;
class TRadioGroup;
class TToolBar;
class TToolButton;
class TZfdNumEdit;
class TZfdPageControl;
class TZfdPanelGroup;
class TCustomZfdPanelInGroup;

inline constexpr char SPageListsNotice[] =
    "توجه: تغييرات انجام شده در اين قسمت، بلافاصله در صفحات اعمال ميشوند و با لغو محاوره قابل برگشت نيستند.";
inline constexpr char SPageListsNewPage[] = "صفحه جديد";
inline constexpr char SPageListsAddCaption[] = "افزودن صفحه جديد";
inline constexpr char SPageListsRenameCaption[] = "اصلاح عنوان يك صفحه";
inline constexpr char SPageListsPrompt[] = "عنوان صفحه: ";
inline constexpr char SPageListsControlCount[] =
    "توجه: اين صفحه داراي %1 مولفه است كه حذف صفحه منجر به حذف اين مولفهها نيز خواهد شد. آيا تاييد ميكنيد؟";

// The delete question of a sheet or panel holding `controls` controls.
QString PageDeleteQuestion(int controls);

// The list frame's tool bar and list, shared by both lists.
class TPageListFrameBase : public TFrame {
  VIVUR_CLASS(TPageListFrameBase)
 public:
  TPageListFrameBase(TComponent* owner, bool withHints);
  TToolBar* tb_Local = nullptr;
  TToolButton *btn_Add = nullptr, *btn_Edit = nullptr, *btn_Delete = nullptr, *btn_MoveUp = nullptr,
              *btn_MoveDown = nullptr;
  TListBox* lb_Pages = nullptr;
  TLabel* lbl_Message = nullptr;

  virtual void btn_AddClick(TObject* sender) = 0;
  virtual void btn_EditClick(TObject* sender) = 0;
  virtual void btn_DeleteClick(TObject* sender) = 0;
  virtual void Move(int step) = 0;
};

class TPageControlPagesFrame : public TPageListFrameBase {
  VIVUR_CLASS(TPageControlPagesFrame)
 public:
  explicit TPageControlPagesFrame(TComponent* owner);
  TZfdPageControl* PageControl = nullptr;

  // Refills the list keeping the selected row (the last when fewer remain).
  void Fill(TZfdPageControl* pageControl);
  void btn_AddClick(TObject* sender) override;
  void btn_EditClick(TObject* sender) override;
  void btn_DeleteClick(TObject* sender) override;
  void Move(int step) override;
};

class TPanelsInGroupFrame : public TPageListFrameBase {
  VIVUR_CLASS(TPanelsInGroupFrame)
 public:
  explicit TPanelsInGroupFrame(TComponent* owner);
  TCompEditDlg* Editor = nullptr;
  TZfdPanelGroup* PanelGroup = nullptr;

  // Lists the group's panels by their Top, the first row selected.
  void Fill(TCompEditDlg* editor, TZfdPanelGroup* panelGroup);
  // Sets each listed panel's Top to the heights of those listed before it.
  void Restack();
  // A nested component editor on the panel; true when it closed with OK.
  bool EditPanel(TCustomZfdPanelInGroup* panel);
  void btn_AddClick(TObject* sender) override;
  void btn_EditClick(TObject* sender) override;
  void btn_DeleteClick(TObject* sender) override;
  void Move(int step) override;

 private:
  TCustomZfdPanelInGroup* panelAt(int row) const;
};

class TcePageCtrlFrame : public TceFrame {
  VIVUR_CLASS(TcePageCtrlFrame)
 public:
  TcePageCtrlFrame(TComponent* owner, TCompEditDlg* editor);
  TPageControlPagesFrame* frm_Pages = nullptr;
  TComboBox *cb_TabPosition = nullptr, *cb_Style = nullptr;
  TCheckBox *cb_MultiLine = nullptr, *cb_HotTrack = nullptr, *cb_Themed = nullptr;

  void LoadFromComponent(TDOMDocument* document, TPersistent* component) override;
  void SaveToComponent(TDOMDocument* document, TPersistent* component) override;
  void cb_TabPositionChange(TObject* sender);
};

class TcePanelGroupFrame : public TceFrame {
  VIVUR_CLASS(TcePanelGroupFrame)
 public:
  TcePanelGroupFrame(TComponent* owner, TCompEditDlg* editor);
  ~TcePanelGroupFrame() override;
  TPanelsInGroupFrame* frm_Pages = nullptr;
  TGroupBox* gb_Header = nullptr;
  TComboBox* cb_Alignment = nullptr;
  TZfdNumEdit* edt_Height = nullptr;
  TCheckBox* cb_ParentFont = nullptr;
  TButton* btn_Font = nullptr;
  TFontDialog* dlg_Font = nullptr;
  TRadioGroup* rg_GradiantDir = nullptr;
  TOrvaColorBox *clb_BaseColor = nullptr, *clb_GradiantColor = nullptr;
  std::unique_ptr<TFont> HeaderFont;  // the header font being edited

  void LoadFromComponent(TDOMDocument* document, TPersistent* component) override;
  void SaveToComponent(TDOMDocument* document, TPersistent* component) override;
  void btn_FontClick(TObject* sender);
};

class TcePanelInGroupFrame : public TceFrame {
  VIVUR_CLASS(TcePanelInGroupFrame)
 public:
  TcePanelInGroupFrame(TComponent* owner, TCompEditDlg* editor);
  TEdit* edt_Caption = nullptr;
  TZfdNumEdit* edt_Height = nullptr;
  TCheckBox* cb_Collapsed = nullptr;
  TComboBox* cb_BiDiMode = nullptr;

  void LoadFromComponent(TDOMDocument* document, TPersistent* component) override;
  void SaveToComponent(TDOMDocument* document, TPersistent* component) override;
};
