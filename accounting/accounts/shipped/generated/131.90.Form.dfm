object ZfdForm1: TZfdForm
  Caption = 'يادداشت و شرحهاي استاندارد تفصيلي'
  ClientWidth = 660
  ClientHeight = 420
  XMLData = '<ZFD/>'
end
