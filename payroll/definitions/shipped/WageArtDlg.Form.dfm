object ZfdForm1: TZfdForm
  Caption = 'سند دستمزد'
  ClientWidth = 680
  ClientHeight = 150
  XMLData = '<ZFD/>'
end
