object ZfdForm1: TZfdForm
  Caption = 'درخت تفصيلي ها - شاخه پروژه ها'
  ClientWidth = 660
  ClientHeight = 360
  XMLData = '<ZFD/>'
end
