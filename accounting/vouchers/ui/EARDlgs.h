// The dialogs of the exchange file's import: the confirmation of the file
// (its name, time, line count and description, with the reverse and
// copy-description choices) and the list of the codes the server did not
// accept, with the question whether the other lines are appended.
#pragma once

#include "platform/ui/Forms.h"
#include "platform/xml/DOMDocument.h"

#include <cstdint>
#include <vector>

class TBitBtn;
class TCheckBox;
class TLabel;
class TMemo;
class TWaitForm;

inline constexpr char SConfirmImportVQCaption[] = "فراخواني فايل وارده";
inline constexpr char SEARErrorCaption[] = "فراخواني فايل وارده";
inline constexpr char SEARChecking[] = "بررسي درستي سطرهاي فايل وارده (تعداد: %d)";
inline constexpr char SEARErrorCount[] = "فايل وارده داراي %d خطا در %d سطر ميباشد.";
inline constexpr char SEARMissingAccs[] = "%d حساب عملياتي با كدهاي زير يافت نشدند:";
inline constexpr char SEARMissingDets[] = "%d تفصيلي عملياتي با كدهاي زير يافت نشدند:";

class TConfirmImportVQEArtDlg : public TForm {
  VIVUR_CLASS(TConfirmImportVQEArtDlg)
 public:
  explicit TConfirmImportVQEArtDlg(TComponent* owner) : TForm(owner) {}
  void AfterConstruction() override;
  TLabel *lbl_FileName = nullptr, *lbl_FileDate = nullptr, *lbl_TransCount = nullptr;
  TMemo* lbl_ArtDesc = nullptr;
  TCheckBox *cb_Reverse = nullptr, *cb_CopyArtDesc = nullptr;
  TBitBtn *btn_OK = nullptr, *btn_Cancel = nullptr;
  void ShowFileInfo(const QString& fileName, const QString& artDesc, int transCount, bool reverse, bool copyArtDesc);
};

// True on OK; then the flags hold the choices (copy only when enabled).
bool ConfirmImportVQEArt(const QString& fileName, bool& reverse, bool& copyArtDesc, const QString& artDesc,
                         int transCount);

class TEARErrorDlg : public TForm {
  VIVUR_CLASS(TEARErrorDlg)
 public:
  explicit TEARErrorDlg(TComponent* owner) : TForm(owner) {}
  void AfterConstruction() override;
  TLabel *lbl_Top = nullptr, *lbl_Bottom = nullptr;
  TMemo* mem_Msg = nullptr;
  TCheckBox* cb_ReShow = nullptr;
  TBitBtn *btn_Yes = nullptr, *btn_No = nullptr;
  void mem_MsgKeyDown(TObject* Sender, quint16& Key, TShiftState Shift);
};

// The reason a completed line's attribute stands for, by its name: bit 0
// the account's (AccErr), bit j the detail's of level j (DetErr1..5); 0 for
// any other name.
unsigned EARErrorReason(const char* name);
// The memo's text for the lines' errors; empty when no line has one.
// lineErrors: the number of lines with an error.
QString EARErrorText(const std::vector<TDOMNode>& lines, int* lineErrors = nullptr);
// As above, for lines whose reasons are known already: per line, the
// EARErrorReason bits of its attributes that hold a value.
QString EARErrorText(const std::vector<TDOMNode>& lines, const std::vector<uint8_t>& reasons,
                     int* lineErrors = nullptr);
// Returns to go on (reShow then takes the check box); aborts when the user
// declines or stops. Shows nothing when no line has an error.
void ShowEARErrors(TWaitForm* wait, const std::vector<TDOMNode>& lines, const std::vector<uint8_t>& reasons,
                   bool& reShow);
