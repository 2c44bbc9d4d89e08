// The component editor's picture page of a designed image: how it shows,
// whether the company's logo replaces it, and its picture, edited in a
// copy that replaces the image's own only when the editor saves.
#pragma once

#include "designer/forms/ui/CompEdit.h"

#include <QRect>
#include <memory>

class TButton;
class TCheckBox;
class TOpenDialog;
class TPaintBox;
class TPanel;
class TPicture;

inline constexpr char SImageFrameNotSet[] = "تعيين نشده";
inline constexpr char SImageFrameOpenTitle[] = "انتخاب فايل حاوي تصوير";

// Where the preview draws a picture of `picture` pixels in a box of `box`:
// at its own size and centred when it fits, else stretched from the top
// left to the box's width (wider than high) or height, keeping its ratio.
QRect ImagePreviewRect(QSize picture, QSize box);

// Reads a picture file into `picture`, keeping its encoded bytes (a JPEG
// stays compressed) under the graphic class of its format; raises, leaving
// the picture as it was, for a file that is not a picture, too large a
// file or too many pixels.
void LoadPictureFile(TPicture* picture, const QString& path);
// A picture's stored data for the bytes of a file of that graphic class
// (its class name, then the bytes behind their length), and back.
QByteArray GraphicData(const QString& graphicClass, const QByteArray& fileBytes);
QByteArray GraphicBytes(const TPicture* picture);

class TceImageFrame : public TceFrame {
  VIVUR_CLASS(TceImageFrame)
 public:
  TceImageFrame(TComponent* owner, TCompEditDlg* editor);
  ~TceImageFrame() override;

  TCheckBox *cb_NonVisible = nullptr, *cb_Center = nullptr, *cb_Stretch = nullptr, *cb_Proportional = nullptr,
            *cb_Transparent = nullptr, *cb_UseCompanyLogo = nullptr;
  TPanel* pnl_Image = nullptr;
  TPaintBox* ptbx_Image = nullptr;
  TButton *btn_Load = nullptr, *btn_Clear = nullptr, *btn_EditPic = nullptr;
  TOpenDialog* OpenDialog = nullptr;
  std::unique_ptr<TPicture> Picture;  // the page's copy

  void LoadFromComponent(TDOMDocument* document, TPersistent* component) override;
  void SaveToComponent(TDOMDocument* document, TPersistent* component) override;
  void btn_LoadClick(TObject* sender);
  void btn_ClearClick(TObject* sender);
  // The image editor on the page's copy, without a size limit.
  void btn_EditPicClick(TObject* sender);
  void ptbx_ImagePaint(TObject* sender);
  // Whether the application offers a company logo; the application's
  // answer unless a test sets it.
  std::function<bool()> HasCompanyLogo;
};
