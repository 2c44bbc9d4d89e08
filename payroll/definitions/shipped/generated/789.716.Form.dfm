object ZfdForm1: TZfdForm
  Caption = 'سند دستمزد'
  ClientWidth = 660
  ClientHeight = 845
  XMLData = '<ZFD/>'
end
