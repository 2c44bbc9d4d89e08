// The dialogs that choose an XML exchange file to write or to read, and the
// summary of a file. Every file dialog describes the file under the cursor
// by its header below the list; a preview callback, when given, gets a
// button that shows the file's summary.
#pragma once

#include "platform/ui/Forms.h"

#include <QString>
#include <functional>

class TButton;
class TDOMDocument;
class TMemo;
class TPanel;
class TValueListEditor;

inline constexpr char SXMLSaveTitle[] = "xml تعيين نام فايل";
inline constexpr char SXMLOpenTitle[] = "xml انتخاب يك فايل";
inline constexpr char SXMLFilter[] = "Extended Markup Language Files (*.xml)";
inline constexpr char SXMLDescPrefix[] = "شرح: ";
inline constexpr char SXMLNotePrefix[] = "يادداشت: ";
inline constexpr char SXMLPreviewHint[] = "ملاحظه خلاصه محتويات";
inline constexpr char SXMLPreviewCaption[] = "خلاصه محتويات فايل XML";
inline constexpr char SXMLPreviewTop[] = "اطلاعات موجود در فايل XML";
inline constexpr char SXMLPreviewDateFormat[] = "yyyy/mm/dd - (hh:mm)";

// The description of an exchange file from its header: "شرح: " and the
// description, and on a line of its own "يادداشت: " and the note when it
// has one; empty for a file whose header cannot be read.
QString XMLFileDescription(const QString& fileName);

// Describes the file under the cursor (the text below the list).
using TXMLFilePreview = std::function<QString(const QString& fileName)>;
// Shows a file's contents (the preview button).
using TXMLFileView = std::function<void(const QString& fileName)>;

enum class TXMLFileDlgKind { Open, Save };

// True with `fileName` set to the chosen file; false when cancelled
// (`fileName` unchanged). `fileName` on entry is the name offered. Without
// `describe` the file's header describes it (XMLFileDescription); without
// `view` there is no preview button.
bool ExecuteXMLFileDlg(QString& fileName, TXMLFileDlgKind kind, const TXMLFilePreview& describe = {},
                       const TXMLFileView& view = {});

// The summary of an exchange file: the program, version, company and
// database that wrote it, when, and its description; descendants list the
// contents (FillPreview).
class TBaseXMLPreviewDlg : public TForm {
  VIVUR_CLASS(TBaseXMLPreviewDlg)
 public:
  explicit TBaseXMLPreviewDlg(TComponent* owner);
  void AfterConstruction() override;
  TPanel* pnl_Top = nullptr;
  TValueListEditor* ValueList = nullptr;
  TMemo* mem_Desc = nullptr;
  TButton* btn_OK = nullptr;
  // Reads the file; false (nothing shown) when it cannot be read.
  bool LoadFile(const QString& fileName);
  // ---- introduced operation
  virtual void FillPreview(TDOMDocument& document) {}
};

// The default preview callback: the summary of the file, modally.
void ShowXMLPreview(const QString& fileName);
