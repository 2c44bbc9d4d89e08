object ZfdForm1: TZfdForm
  Caption = 'درخت محلهاي جغرافيايي'
  ClientWidth = 660
  ClientHeight = 360
  XMLData = '<ZFD/>'
end
