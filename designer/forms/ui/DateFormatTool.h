// The date format tool: the format codes with their meaning and the
// standard formats with a live sample of each; a code or a format goes in
// at the caret and the result is previewed. Its tables are also the
// standard lists of the content page.
#pragma once

#include "controls/ZfdTypes.h"
#include "platform/ui/Forms.h"

#include <QStringList>
#include <array>
#include <utility>

class TButton;
class TEdit;
class TLabel;
class TSpeedButton;
class TStringGrid;

// The ten standard date formats; the first two are the system's short and
// long ones.
const QStringList& StdDateFormats();
// The four standard time formats.
const QStringList& StdTimeFormats();
// The standard formats of a display state (empty for dtsNone): a date and
// time display takes the date formats, the long one followed by " - "tt
// and every other by " - "t.
QStringList StdFormatsOfState(TZfdDateTimeState state);
// The 27 rows of code and meaning; the last explains and is no code.
const std::array<std::pair<const char*, const char*>, 27>& DateFormatCodes();

inline constexpr char SDateFormatToolCaption[] = "ابزار ساخت فرمت";

class TDateFormatToolDlg : public TForm {
  VIVUR_CLASS(TDateFormatToolDlg)
 public:
  explicit TDateFormatToolDlg(TComponent* owner);
  void AfterConstruction() override;

  TLabel *lbl_Format = nullptr, *lbl_Preview = nullptr, *txt_Preview = nullptr;
  TEdit* edt_Format = nullptr;
  TStringGrid *grd_Codes = nullptr, *grd_Samples = nullptr;
  TSpeedButton *btn_AddCode = nullptr, *btn_AddSample = nullptr;
  TButton *btn_OK = nullptr, *btn_Cancel = nullptr;
  bool FLatin = false;

  void Setup(bool latin, TZfdDateTimeState state, const QString& format);
  // Replaces the selection of the format edit by `text` and puts the caret
  // after it.
  void InsertAtCaret(const QString& text);

  void grd_CodesDblClick(TObject* sender);
  void grd_SamplesDblClick(TObject* sender);
  void grd_CodesKeyPress(TObject* sender, QChar& key);
  void grd_SamplesKeyPress(TObject* sender, QChar& key);
  void btn_AddCodeClick(TObject* sender) { grd_CodesDblClick(sender); }
  void btn_AddSampleClick(TObject* sender) { grd_SamplesDblClick(sender); }
  void edt_FormatChange(TObject* sender);
};
