inherited PrnTemplate: TSimpleTemplate
end
