// The dialogs that choose an XML exchange file to write or to read. A
// preview callback, when given, describes the file under the cursor (its
// header, say) below the list.
#pragma once

#include <QString>
#include <functional>

inline constexpr char SXMLSaveTitle[] = "xml تعيين نام فايل";
inline constexpr char SXMLOpenTitle[] = "xml انتخاب يك فايل";
inline constexpr char SXMLFilter[] = "Extended Markup Language Files (*.xml)";

using TXMLFilePreview = std::function<QString(const QString& fileName)>;

enum class TXMLFileDlgKind { Open, Save };

// The preview of the program's exchange files: the description its
// header carries (empty for a file that is not one).
QString VQXMLFileDescription(const QString& fileName);

// True with `fileName` set to the chosen file; false when cancelled
// (`fileName` unchanged). `fileName` on entry is the name offered.
bool ExecuteXMLFileDlg(QString& fileName, TXMLFileDlgKind kind, const TXMLFilePreview& preview = {});
