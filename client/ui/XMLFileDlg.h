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

inline constexpr char SXMLDescPrefix[] = "شرح: ";
inline constexpr char SXMLNotePrefix[] = "يادداشت: ";

// The description of an exchange file from its header: "شرح: " and the
// description, and on a line of its own "يادداشت: " and the note when it
// has one; empty for a file whose header cannot be read.
QString XMLFileDescription(const QString& fileName);

enum class TXMLFileDlgKind { Open, Save };

// True with `fileName` set to the chosen file; false when cancelled
// (`fileName` unchanged). `fileName` on entry is the name offered.
bool ExecuteXMLFileDlg(QString& fileName, TXMLFileDlgKind kind, const TXMLFilePreview& preview = {});
