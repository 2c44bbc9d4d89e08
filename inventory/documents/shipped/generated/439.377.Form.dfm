object ZfdForm1: TZfdForm
  Caption = 'برگه موجودي انتهاي دوره'
  ClientWidth = 660
  ClientHeight = 360
  XMLData = '<ZFD/>'
end
