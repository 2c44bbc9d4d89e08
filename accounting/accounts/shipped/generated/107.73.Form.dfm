object ZfdForm1: TZfdForm
  Caption = 'درخت حسابها'
  ClientWidth = 660
  ClientHeight = 360
  XMLData = '<ZFD/>'
end
