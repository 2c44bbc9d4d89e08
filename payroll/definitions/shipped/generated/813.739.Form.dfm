object ZfdForm1: TZfdForm
  Caption = 'درخت واحدهاي سازماني'
  ClientWidth = 660
  ClientHeight = 414
  XMLData = '<ZFD/>'
end
