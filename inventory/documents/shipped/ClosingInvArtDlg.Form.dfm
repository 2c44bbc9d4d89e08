object ZfdForm1: TZfdForm
  Caption = 'برگه موجودي انتهاي دوره'
  ClientWidth = 680
  ClientHeight = 390
  XMLData = '<ZFD/>'
end
