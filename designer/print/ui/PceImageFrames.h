// The picture and rich-text pages of the print designer's component
// editor. Each edits a copy (a picture, a rich text) that reaches the
// component only when the editor saves; files and texts are read through
// the platform's image and RTF readers, and one that does not read raises
// and leaves the copy as it was.
#pragma once

#include "designer/forms/ui/CompEdit.h"

#include <functional>
#include <memory>

class TButton;
class TCheckBox;
class TOpenDialog;
class TPaintBox;
class TPanel;
class TPicture;
class TRichEditFrame;

inline constexpr char SPceImageNotSet[] = "تعيين نشده";
inline constexpr char SPceImageOpenTitle[] = "انتخاب فايل حاوي تصوير";

class TpceImageContentFrame : public TceFrame {
  VIVUR_CLASS(TpceImageContentFrame)
 public:
  TpceImageContentFrame(TComponent* owner, TCompEditDlg* editor);
  ~TpceImageContentFrame() override;

  TCheckBox* cb_UseCompanyLogo = nullptr;
  TPanel* pnl_Image = nullptr;
  TPaintBox* ptbx_Image = nullptr;
  TButton *btn_Load = nullptr, *btn_Clear = nullptr, *btn_EditPic = nullptr;
  TOpenDialog* OpenDialog = nullptr;
  std::unique_ptr<TPicture> Picture;  // the page's copy

  void LoadFromComponent(TDOMDocument* document, TPersistent* component) override;
  void SaveToComponent(TDOMDocument* document, TPersistent* component) override;

  void ptbx_ImagePaint(TObject* sender);
  void btn_ClearClick(TObject* sender);
  void btn_LoadClick(TObject* sender);
  void btn_EditPicClick(TObject* sender);

  // Whether the application offers a company logo, the file the user
  // chose (empty: cancelled) and the image editor's run; tests set their own.
  std::function<bool()> HasCompanyLogo;
  std::function<QString()> ChooseFile;
  std::function<bool(TPicture* picture)> RunImageEditor;
};

class TpceRichTextContentFrame : public TceFrame {
  VIVUR_CLASS(TpceRichTextContentFrame)
 public:
  TpceRichTextContentFrame(TComponent* owner, TCompEditDlg* editor);

  TRichEditFrame* RichEditFrame = nullptr;

  void LoadFromComponent(TDOMDocument* document, TPersistent* component) override;
  void SaveToComponent(TDOMDocument* document, TPersistent* component) override;
};
