object ZfdForm1: TZfdForm
  Caption = 'سطر سند دستمزد'
  ClientWidth = 640
  ClientHeight = 290
  XMLData = '<ZFD/>'
end
