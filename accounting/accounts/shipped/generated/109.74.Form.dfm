object ZfdForm1: TZfdForm
  Caption = 'درخت تفصيليها'
  ClientWidth = 660
  ClientHeight = 360
  XMLData = '<ZFD/>'
end
