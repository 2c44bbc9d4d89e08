object ZfdForm1: TZfdForm
  Caption = 'سند دستمزد'
  ClientWidth = 780
  ClientHeight = 480
  XMLData = '<ZFD/>'
end
