object ZfdForm1: TZfdForm
  Caption = 'درخت واحدهاي سازماني'
  ClientWidth = 660
  ClientHeight = 360
  XMLData = '<ZFD/>'
end
